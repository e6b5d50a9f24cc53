#include "Answer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace demo {

Answer Answer::reply(const QString& resultCode, const QJsonValue& data)
{
    QJsonObject body{{"resultCode", resultCode}};
    if (!data.isUndefined())
        body.insert("data", data);
    return json(body);
}

Answer Answer::json(const QJsonValue& value)
{
    Answer answer;
    // A one-element list written compactly, cut down to the element: this writes bare
    // values too, which QJsonDocument cannot hold alone.
    const QByteArray list = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    answer.body = list.mid(1, list.size() - 2);
    return answer;
}

Answer Answer::text(const QByteArray& body)
{
    Answer answer;
    answer.body = body;
    answer.contentType = "text/plain";
    return answer;
}

Answer Answer::httpError(int status, const QString& reason)
{
    Answer answer = json(QJsonObject{{"error", reason}});
    answer.status = status;
    return answer;
}

QString Answer::resultCode() const
{
    return QJsonDocument::fromJson(body).object().value("resultCode").toString();
}

} // namespace demo

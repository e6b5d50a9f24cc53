#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace demo {

// One call as the server received and judged it.
struct LoggedRequest
{
    QByteArray rawBody;
    QByteArray contentType;
    QJsonObject body; // the parsed body, {} when it was not a JSON object
    QString service;
    QString method;
    QJsonObject data;
    // What the checks found wrong with the envelope or the signature; empty when accepted.
    QStringList problems;
    int status = 0;
    QString resultCode; // of the answer sent, null when it was not a reply

    bool accepted() const { return problems.isEmpty(); }
};

// Every API call in the order received. Tests read it after the answers have arrived.
class RequestLog
{
public:
    const QList<LoggedRequest>& entries() const { return mEntries; }
    qsizetype size() const { return mEntries.size(); }
    const LoggedRequest& at(qsizetype index) const { return mEntries.at(index); }
    const LoggedRequest& last() const { return mEntries.constLast(); }

    // "Service/Method" of each call, in order.
    QStringList calls() const;
    // The calls of one service and method, in order.
    QList<LoggedRequest> of(const QString& service, const QString& method) const;

    LoggedRequest& append(LoggedRequest entry);
    void clear() { mEntries.clear(); }

private:
    QList<LoggedRequest> mEntries;
};

} // namespace demo

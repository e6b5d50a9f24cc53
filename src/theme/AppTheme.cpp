#include "theme/AppTheme.h"

#include "theme/AppJson.h"

#include <QJsonArray>

namespace app {

namespace {

struct State
{
    QJsonObject colors = AppJson::data().value(QStringLiteral("colors")).toObject();
    int version = AppJson::version();
};

State& state()
{
    static State instance;
    return instance;
}

quint32 toColor(const QJsonValue& value)
{
    const QString text = value.toString().trimmed();
    bool ok = false;
    const quint32 color = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                              ? text.mid(2).toUInt(&ok, 16)
                              : text.toUInt(&ok, 10);
    return ok ? color : 0;
}

} // namespace

const QJsonObject& AppTheme::colors()
{
    return state().colors;
}

void AppTheme::setColors(const QJsonObject& colors)
{
    state().colors = colors;
}

quint32 AppTheme::color(const QString& key)
{
    return toColor(colors().value(key));
}

quint32 AppTheme::color(const QString& key, int index)
{
    return toColor(colors().value(key).toArray().at(index));
}

int AppTheme::version()
{
    return state().version;
}

void AppTheme::setVersion(int version)
{
    state().version = version;
}

QString AppTheme::getColorForHtml(const QString& key)
{
    QString color = colors().value(key).toString(QStringLiteral(""));
    const qsizetype prefix = color.indexOf(QStringLiteral("0x"));
    if (prefix >= 0)
        color.replace(prefix, 2, u'#');
    return color;
}

void AppTheme::reset()
{
    state() = State();
}

} // namespace app

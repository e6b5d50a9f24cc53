#include "theme/AppTheme.h"

#include "theme/AppJson.h"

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
    const QString text = colors().value(key).toString().trimmed();
    bool ok = false;
    const quint32 value = text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)
                              ? text.mid(2).toUInt(&ok, 16)
                              : text.toUInt(&ok, 10);
    return ok ? value : 0;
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

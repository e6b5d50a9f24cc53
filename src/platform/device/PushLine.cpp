/*
 * Cuts the leading words off a line and keeps the JSON text after them, giving up at the first
 * part that does not fit.
 */
#include "platform/device/PushLine.h"

#include <QJsonDocument>

namespace platform {

namespace {

// The first word of the text, which loses it.
QString takeWord(QString& rest)
{
    const qsizetype space = rest.indexOf(u' ');
    const QString word = space < 0 ? rest : rest.left(space);
    rest = space < 0 ? QString() : rest.mid(space + 1).trimmed();
    return word;
}

} // namespace

std::optional<PushLine> PushLine::read(QByteArrayView line)
{
    QString rest = QString::fromUtf8(line).trimmed();
    const QString kind = takeWord(rest);
    if (kind != u"received" && kind != u"opened")
        return std::nullopt;
    PushLine push;
    push.opened = kind == u"opened";
    // The space is part of the test, so the word is taken only when something follows it;
    // otherwise foreground stays unset and the JSON check judges the whole rest.
    if (rest.startsWith(QLatin1String("foreground ")) || rest.startsWith(QLatin1String("background ")))
        push.foreground = takeWord(rest) == u"foreground";
    if (!QJsonDocument::fromJson(rest.toUtf8()).isObject())
        return std::nullopt;
    push.payload = rest;
    return push;
}

} // namespace platform

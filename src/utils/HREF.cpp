#include "utils/HREF.h"

namespace app {

QString HREF::convert(const QString& address)
{
    QString converted;
    converted.reserve(address.size() + address.size() / 2);
    for (const QChar c : address) {
        if (c == u'/')
            converted += QStringLiteral("%2F");
        else if (c == u':')
            converted += QStringLiteral("%3A");
        else
            converted += c;
    }
    return converted;
}

} // namespace app

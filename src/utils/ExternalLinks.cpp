#include "utils/ExternalLinks.h"

#include "platform/device/LinkOpener.h"

#include <QRegularExpression>
#include <QUrl>

namespace app {

bool ExternalLinks::isWeb(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const bool web = url.scheme() == u"http" || url.scheme() == u"https";
    return url.isValid() && web && !url.host().isEmpty();
}

bool ExternalLinks::openWeb(const QString& address)
{
    return isWeb(address) && platform::LinkOpener::open(QUrl(address.trimmed(), QUrl::StrictMode));
}

QString ExternalLinks::pageLink(const QString& text)
{
    const QString trimmed = text.trimmed();
    const bool hasScheme = trimmed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                           trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    return hasScheme ? trimmed : QStringLiteral("http://") + trimmed;
}

bool ExternalLinks::openPage(const QString& text)
{
    return openWeb(pageLink(text));
}

bool ExternalLinks::dial(const QString& phone)
{
    const QString link = telLink(phone);
    return !link.isEmpty() && platform::LinkOpener::open(QUrl(link));
}

bool ExternalLinks::mail(const QString& address)
{
    const QString link = mailLink(address);
    return !link.isEmpty() && platform::LinkOpener::open(QUrl(link));
}

QString ExternalLinks::telLink(const QString& phone)
{
    QString kept;
    for (const QChar c : phone) {
        if (c == u'+' || (c >= u'0' && c <= u'9'))
            kept += c;
    }
    if (!kept.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return {};
    return QStringLiteral("tel:") + kept;
}

QString ExternalLinks::mailLink(const QString& address)
{
    // Letters and digits of any script (with their marks), so that internationalised
    // addresses pass; no separator, query or header can ride along.
    static const QRegularExpression plainAddress(QRegularExpression::anchoredPattern(
        QStringLiteral("[\\p{L}\\p{M}\\p{N}._%+-]+@[\\p{L}\\p{M}\\p{N}-]+(\\.[\\p{L}\\p{M}\\p{N}-]+)+")));
    const QString trimmed = address.trimmed();
    if (!plainAddress.match(trimmed).hasMatch())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(trimmed);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace app

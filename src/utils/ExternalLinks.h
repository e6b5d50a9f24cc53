#pragma once

#include <QString>

namespace app {

// The links the app opens outside itself. Addresses from server data open only as web pages
// (http or https); the dialler and mail links are built here from a phone number and a mail
// address, so that nothing else can ride along. A refused link opens nothing.
class ExternalLinks
{
public:
    ExternalLinks() = delete;

    // An http or https address with a host: the only kind of address from data the app opens.
    static bool isWeb(const QString& address);
    // True when the address was a web address and went out.
    static bool openWeb(const QString& address);
    // A page's link text from data as a web address: unchanged when it starts with "http://" or
    // "https://" (in any case), else with "http://" in front.
    static QString pageLink(const QString& text);
    // Opens pageLink of the text when that is a web address.
    static bool openPage(const QString& text);
    // "tel:" and the "+" signs and digits of the phone; nothing for a phone without digits.
    static bool dial(const QString& phone);
    // "mailto:" and the address, only for a plain address (name@domain.tld, also in letters of
    // other scripts, which go percent-encoded).
    static bool mail(const QString& address);

    // What dial and mail would open; an empty text when they would refuse.
    static QString telLink(const QString& phone);
    static QString mailLink(const QString& address);
};

} // namespace app

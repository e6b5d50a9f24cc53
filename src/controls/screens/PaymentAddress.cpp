/*
 * Tells from an address whether a payment has ended, and how. The address is compared with the two
 * return addresses and its query is searched for outcome marks; success is tested before failure,
 * and the bank's error page last.
 */
#include "controls/screens/PaymentAddress.h"

#include "values/ApiService.h"

#include <QUrlQuery>

namespace app {

namespace {

// The -1 for other schemes makes reaches() refuse such a return address.
int defaultPort(const QString& scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    return scheme == QLatin1String("http") ? 80 : -1;
}

// An address of a host alone counts as its root, "/".
QString pathOf(const QUrl& url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    return path.isEmpty() ? QStringLiteral("/") : path;
}

bool has(const QUrlQuery& query, const QString& key, const QString& value)
{
    // A key may occur several times in the query; one item with the value is enough.
    return query.allQueryItemValues(key, QUrl::FullyDecoded).contains(value);
}

// "method" is the outcome and "service" one of the two banks, both items of the query itself.
bool marked(const QUrlQuery& query, const QString& method)
{
    return has(query, QStringLiteral("method"), method) &&
           (has(query, QStringLiteral("service"), ApiService::ALFABANK) ||
            has(query, QStringLiteral("service"), ApiService::SBERBANK));
}

bool isBankErrorPage(const QUrl& address, const QUrlQuery& query)
{
    const QString page = QStringLiteral("/errors_ru.html");
    const QString path = address.path(QUrl::FullyDecoded);
    return (path == page || path.endsWith(page)) &&
           has(query, QStringLiteral("error"), QStringLiteral("payment.errors"));
}

} // namespace

bool PaymentAddress::reaches(const QUrl& address, const QString& returnAddress)
{
    if (returnAddress.isEmpty())
        return false;
    const QUrl expected(returnAddress, QUrl::StrictMode);
    if (!expected.isValid() || expected.host().isEmpty() || defaultPort(expected.scheme()) < 0)
        return false;
    // Ports are compared with the default filled in, so an https address with port 443 written out
    // equals one without a port.
    if (address.scheme() != expected.scheme() || address.host() != expected.host() ||
        address.port(defaultPort(address.scheme())) != expected.port(defaultPort(expected.scheme())))
        return false;
    // Both paths end in "/": a closing "/" of the return address does not count, and
    // "/success" does not reach "/successful".
    QString path = pathOf(expected);
    if (!path.endsWith(u'/'))
        path += u'/';
    // For "/pay" the prefix is "/pay/": "/pay" and "/pay/done" reach it, "/payment" does not. The
    // query plays no part.
    return (pathOf(address) + u'/').startsWith(path);
}

PaymentAddress::Outcome PaymentAddress::outcomeOf(const QUrl& address, const QString& success,
                                                  const QString& fail)
{
    const QUrlQuery query(address);
    // An address that fits both outcomes counts as success.
    if (reaches(address, success) || marked(query, QStringLiteral("Success")))
        return Outcome::Success;
    if (reaches(address, fail) || marked(query, QStringLiteral("Fail")))
        return Outcome::Fail;
    if (isBankErrorPage(address, query))
        return Outcome::BankError;
    return Outcome::None;
}

} // namespace app

#pragma once

#include <QString>
#include <QUrl>

namespace app {

// What an address that the bank's payment page reaches says of the payment. The success and the
// fail address match by scheme, host, port and path (the same path, or one going on below it
// after "/"), never by a text found anywhere in the address, and an empty or unreadable one
// matches nothing: a bank form often carries the return address in its own query. The banks'
// marker pairs ("method" Success or Fail with "service" one of the two banks) and their error page
// are read from the address's own path and query items. Success is decided first.
class PaymentAddress
{
public:
    enum class Outcome
    {
        None,
        Success,
        Fail,
        // The bank's own error page: a failure the return address is not told of.
        BankError,
    };

    PaymentAddress() = delete;

    static Outcome outcomeOf(const QUrl& address, const QString& success, const QString& fail);

    // The address lies at the return address or below it.
    static bool reaches(const QUrl& address, const QString& returnAddress);
};

} // namespace app

/*
 * Runs a table of addresses through PaymentAddress::outcomeOf and checks the outcome each one
 * gives. The rows cover three sources of an outcome: a match with the success or fail return
 * address, a pair of method and service query items, and a bank's error page. Most rows share the
 * default return addresses, and the others bring their own. Outcomes are turned into words before
 * they are compared, so a failed row reads as text.
 */
#include "controls/screens/PaymentAddress.h"

#include <gtest/gtest.h>

#include <string>

using app::PaymentAddress;
using Outcome = PaymentAddress::Outcome;

namespace {

const QString HOST = QStringLiteral("http://127.0.0.1:18080");
// Both addresses are built from HOST at start-up. Constants of one source file are initialised in
// the order they are written, so HOST has to stay above them.
const QString SUCCESS = HOST + "/payment/success";
const QString FAIL = HOST + "/payment/fail";

std::string nameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::None:
        return "none";
    case Outcome::Success:
        return "success";
    case Outcome::Fail:
        return "fail";
    case Outcome::BankError:
        return "bank error";
    }
    return "?";
}

} // namespace

TEST(PaymentAddress, TheReturnAddressesMatchByPlaceAndTheMarkersByTheAddressesOwnItems)
{
    // A row may stop after its outcome and take the default return addresses; a third value
    // replaces success and a fourth replaces fail. Matching goes by whole path parts:
    // "/payment/success/done" lies under the success address, while "/payment/successful" does
    // not. An address inside a returnUrl item counts for nothing, encoded or not. In the last row
    // the address lies under both return addresses, and Success is expected.
    const struct
    {
        QString address;
        Outcome outcome;
        QString success = SUCCESS;
        QString fail = FAIL;
    } rows[] = {
        {SUCCESS + "?orderId=1001&lang=ru", Outcome::Success},
        {SUCCESS + "/done", Outcome::Success},
        {SUCCESS, Outcome::Success, SUCCESS + "/"},
        {"http://127.0.0.1:80/payment/success", Outcome::Success, "http://127.0.0.1/payment/success"},
        {SUCCESS + "ful", Outcome::None},
        {"http://bank.example:18080/payment/success", Outcome::None},
        {"http://127.0.0.1:18081/payment/success", Outcome::None},
        {"https://127.0.0.1:18080/payment/success", Outcome::None},
        {HOST + "/pay/alfabank/1001?returnUrl=" + QUrl::toPercentEncoding(SUCCESS), Outcome::None},
        {HOST + "/pay/alfabank/1001?returnUrl=" + SUCCESS, Outcome::None},
        {"https://bank.example/form?returnUrl=" +
             QUrl::toPercentEncoding("https://shop.example/?method=Success&service=SberbankService"),
         Outcome::None},
        {"https://bank.example/form?returnUrl=https://shop.example/?method=Success&service=SberbankService",
         Outcome::None},
        {HOST + "/pay/alfabank/1001", Outcome::None, "", ""},
        {SUCCESS, Outcome::None, "", ""},
        {SUCCESS, Outcome::None, "not an address", "/payment"},
        {"https://bank.example/return?method=Success&service=SberbankService", Outcome::Success},
        {"https://bank.example/return?service=AlfaBankService&method=Success", Outcome::Success},
        {"https://bank.example/return?method=Success", Outcome::None},
        {"https://bank.example/return?method=Success&service=OtherService", Outcome::None},
        {"https://bank.example/return?method=Fail&service=AlfaBankService", Outcome::Fail},
        {"https://bank.example/return?method=Fail&service=SberbankService", Outcome::Fail},
        {FAIL + "?orderId=1001", Outcome::Fail},
        {"https://bank.example/errors_ru.html?error=payment.errors", Outcome::BankError},
        {"https://bank.example/ru/errors_ru.html?lang=ru&error=payment.errors", Outcome::BankError},
        {"https://bank.example/errors_ru.html", Outcome::None},
        {"https://bank.example/errors_ru.html?note=error=payment.errors", Outcome::None},
        {FAIL + "?method=Success&service=AlfaBankService", Outcome::Success},
        {HOST + "/payment/fail", Outcome::Success, HOST + "/payment", FAIL},
    };
    // The checks do not stop at the first failure, and all rows share one assertion, so the
    // message has to name the address that failed.
    for (const auto& row : rows)
        EXPECT_EQ(nameOf(PaymentAddress::outcomeOf(QUrl(row.address), row.success, row.fail)),
                  nameOf(row.outcome))
            << row.address.toStdString() << " with success " << row.success.toStdString();
}

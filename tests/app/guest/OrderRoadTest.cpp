/*
 * Takes orders through a bank payment: from the check to the bank's form in a real web page, and
 * on to success, decline, cancelling or failure. startOrdering() fills the cart and opens the
 * check, then orderAndOpenTheForm() creates the order and waits until the page can be clicked. The
 * tests press the page's buttons and compare the alerts, the cart and the current order with what
 * the server logged. The server's log runs on through a test, so those that loop over rows note
 * counts before a step or count by bank.
 */
#include "app/DispatchFixture.h"

#include "common/controls/popups/Toast.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/screens/BrowserScreen.h"
#include "data/Cart.h"
#include "data/User.h"
#include "platform/toolkit/StackScreenNavigator.h"
#include "platform/web/WebView.h"
#include "support/KeyInput.h"
#include "support/Wait.h"
#include "support/WebPages.h"
#include "utils/ApiRequests.h"
#include "values/PayTypes.h"
#include "values/Screens.h"

#include <QDirIterator>
#include <QPointer>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineView>

using app::ApiRequests;
using app::BrowserScreen;
using app::Cart;
using app::Screens;
using app::User;
using testkit::WEB_WAIT_MS;

namespace {

// Every message the app writes while it lives.
QStringList* messages = nullptr;

// Qt takes a plain function as its message handler, which cannot capture a list, so the text goes
// through the pointer above. With a null pointer the message is dropped.
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (messages)
        messages->append(message);
}

// The road of a bank payment through the app and the demo server's bank pages, with the real
// browser screen and its web engine.
class OrderRoadTest : public DispatchFixture
{
protected:
    // The main screen, the cart and the check over it with a pizza in the cart; the bank's pay
    // system; the guest signed in first when asked.
    void startOrdering(int paysystem, bool signedIn = false)
    {
        startAtMain();
        // Registers the real browser screen under its id; this has to happen before an order is
        // made, since that is what opens the screen.
        main->navigator()->addScreen(Screens::BROWSER, [] { return new BrowserScreen; });
        if (signedIn)
            signIn();
        openCheck(paysystem);
    }

    // Orders and waits for the bank's form on the payment page, live once its transition is over.
    void orderAndOpenTheForm()
    {
        ApiRequests::createOrder();
        // The page exists only once its screen is active, so the load counter is connected after
        // this wait. ASSERT macros need a function that returns nothing, and a failed one leaves
        // this helper, not the test that called it.
        ASSERT_TRUE(waitForScreen(Screens::BROWSER, WEB_WAIT_MS));
        QObject::connect(browser()->webView(), &platform::WebView::loaded, [this] { ++loads; });
        ASSERT_TRUE(waitForForm());
    }

    // The form shows live and has drawn its header, as a guest would see it before a tap.
    bool waitForForm()
    {
        // The conditions run from cheap to strict and stop at the first that fails: address, pay
        // button, live view, drawn header. The last one grabs a pixel, since a page can be loaded
        // and not yet painted. isBlue compares channels and not an exact colour: white gives 255
        // against 255 + 40 and fails, while a blue of 200 over a red of 0 still passes when a veil
        // halves it to 100.
        return testkit::waitUntil(
                   [this] { return browser() && browser()->webView()->url().path().startsWith("/pay/"); },
                   WEB_WAIT_MS) &&
               testkit::waitForElement(browser()->webView(), "pay") && waitForLive(true) &&
               testkit::waitUntil(
                   [this] { return isBlue(browser()->webView()->grab().toImage().pixelColor(40, 20)); },
                   WEB_WAIT_MS);
    }

    bool waitForLive(bool live)
    {
        return testkit::waitUntil(
            [this, live] { return browser() && browser()->webView()->isLive() == live; }, WEB_WAIT_MS);
    }

    bool press(const QString& button) { return testkit::clickInPage(browser()->webView(), button); }

    bool waitForAlert(const QString& titleKey)
    {
        return testkit::waitUntil([&] { return alertTitles().contains(translated(titleKey)); }, WEB_WAIT_MS);
    }

    BrowserScreen* browser() const { return activeScreen<BrowserScreen>(); }
    // The demo bank's header, also under a pop-up's dark veil.
    static bool isBlue(const QColor& colour) { return colour.blue() > colour.red() + 40; }
    QString translated(const QString& key) { return common::LocaleManager::getTranslate(key); }
    qsizetype asked(const QString& bank) const { return server.log().of(bank, "GetPaymentInfo").size(); }

    // The pages the payment page has finished loading.
    int loads = 0;
};

} // namespace

TEST_F(OrderRoadTest, PaidOnTheBanksFormTheOrderEndsOnceTheBankConfirmsIt)
{
    QStringList written;
    messages = &written;
    // The former handler is kept so that it can be put back after the loop. Until then every
    // message goes to the list and is not printed.
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const struct
    {
        int paysystem;
        QString bank;
        bool scripted;
    } rows[] = {{app::PayTypes::ALFABANK, "AlfaBankService", false},
                {app::PayTypes::SBERBANK, "SberbankService", true}};
    for (const auto& row : rows) {
        server.payments().setFormOptions({.scripted = row.scripted});
        startOrdering(row.paysystem);
        orderAndOpenTheForm();
        // The order's id and the form's address are read before paying, because a confirmed
        // payment clears the current order and closes the page.
        const QString order = User::currentOrder()->value("id").toString();
        const QString form = browser()->webView()->url().toString();
        const QStringList road = calls();
        EXPECT_LT(road.indexOf("OrderController/CreateOrder"), road.indexOf(row.bank + "/GetPaymentInfo"));
        EXPECT_LT(road.indexOf(row.bank + "/GetPaymentInfo"), road.indexOf(row.bank + "/GetPaymentForm"));
        EXPECT_TRUE(browser()->webView()->profile()->isOffTheRecord());
        if (!row.scripted) {
            // The picture of what the guest sees: the page's own picture in its place.
            browser()->webView()->setLive(false);
            stage.savePng("browser-bank-form");
            browser()->checkPopups();
        }
        // Returns add up over both rows, so the second row has to be measured against the count
        // before its own payment.
        const qsizetype returns = server.bankPages().returns().size();

        ASSERT_TRUE(press("pay")) << row.bank.toStdString();
        ASSERT_TRUE(waitForAlert("ALERT_TITLE_ORDER_PAY_SUCCESS")) << row.bank.toStdString();
        ASSERT_TRUE(settle());
        EXPECT_EQ(stack(), QStringList{Screens::MAIN});
        EXPECT_EQ(alertTexts(),
                  QStringList{translated("ALERT_TEXT_ORDER_PAY_SUCCESS").replace("[%ORDER_ID%]", order)});
        // Counted by bank, so the first row's questions do not add to the second row's number
        // although the log holds both.
        EXPECT_EQ(asked(row.bank), 2) << "the state before the form, and the confirmation";
        // The alert may be up before the request to the success address has reached the server,
        // hence a separate wait. The check for exactly one more return then shows that the page
        // did not go there as well.
        ASSERT_TRUE(
            testkit::waitUntil([&] { return server.bankPages().returns().size() > returns; }, WEB_WAIT_MS));
        ASSERT_EQ(server.bankPages().returns().size(), returns + 1) << "the page was held back from it";
        EXPECT_EQ(server.bankPages().returns().last().url, QUrl(server.payments().successUrl()));
        EXPECT_FALSE(server.bankPages().returns().last().byBrowser) << "the plain request";
        EXPECT_EQ(Cart::productAmount(), 0);
        EXPECT_FALSE(User::currentOrder());
        EXPECT_FALSE(User::checkDetails());

        // The address of the payment form must not leak: it may stand neither in a message of the
        // app nor in the body of a request to the server.
        for (const QString& message : std::as_const(written))
            EXPECT_FALSE(message.contains(form)) << message.toStdString();
        for (const demo::LoggedRequest& request : server.log().entries())
            EXPECT_FALSE(request.rawBody.contains(form.toUtf8())) << request.method.toStdString();
    }
    // The handler goes back before the pointer is cleared, and both happen while the list still
    // exists, so no message is written to a list that is gone.
    qInstallMessageHandler(previous);
    messages = nullptr;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Looks through all folders below the data location for files whose names begin with
    // "Cookies". A profile that is off the record writes none.
    QDirIterator cookies(data, {"Cookies*"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(cookies.hasNext()) << "the bank's cookie stayed in memory";
}

TEST_F(OrderRoadTest, AnUnconfirmedSuccessKeepsTheOrderUnderTheWaysOutAndASecondPassSendsNothing)
{
    startOrdering(app::PayTypes::ALFABANK);
    orderAndOpenTheForm();
    // Scripted only after the form is open, because opening it asks for the payment state once.
    // Set earlier, this answer would have gone to that first question and not to the confirmation.
    server.script("AlfaBankService", "GetPaymentInfo",
                  demo::Answer::reply("ps_alfabank_100", QJsonObject{{"can_pay", false}, {"status", 1}}));
    ASSERT_TRUE(press("pay"));
    ASSERT_TRUE(waitForAlert("ALERT_TITLE_ERROR_REPEAT_PAY"));
    ASSERT_TRUE(settle());
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    EXPECT_EQ(alertButtons(),
              (QStringList{translated("ALERT_BUTTON_CANCEL_ORDER"), translated("ALERT_BUTTON_REPEAT_PAY"),
                           translated("ALERT_BUTTON_PAY_BY_MONEY")}));
    EXPECT_EQ(Cart::productAmount(), 2);
    EXPECT_TRUE(User::currentOrder());
    EXPECT_EQ(main->activeScreenId(), Screens::BROWSER);
    ASSERT_TRUE(testkit::waitUntil([this] { return !server.bankPages().returns().isEmpty(); }, WEB_WAIT_MS));
    // The success address is told to the server by the plain request even though the bank has not
    // confirmed the payment.
    EXPECT_EQ(server.bankPages().plainReturns(), QList<QUrl>{QUrl(server.payments().successUrl())});

    platform::WebView* page = browser()->webView();
    EXPECT_FALSE(page->isLive());
    EXPECT_FALSE(page->nativeView()->isVisible());
    // The page takes the stage without the 50 units of the app bar: 640 - 50 = 590 high. The
    // picture is in device pixels at twice that scale, so 360 x 590 becomes 720 x 1180.
    EXPECT_EQ(page->size(), QSizeF(360, 640 - 50));
    EXPECT_EQ(page->snapshot().size(), QSize(720, 1180));
    // The point is in stage units: 60 from the top is 10 below the app bar, inside the bank's
    // header. The native view is hidden, so the blue can come only from the picture put in its
    // place.
    EXPECT_TRUE(isBlue(stage.pixel({20, 60}))) << "the bank's blue header in the page's picture";
    advance(0.4);
    stage.savePng("browser-bank-form-retry-alert");

    // The page ended: going through the success address again tells nobody.
    const qsizetype confirmations = asked("AlfaBankService");
    testkit::runInPage(page, "location.href = '" + server.payments().successUrl() + "?again=1'");
    // Two returns: the plain request from before and the page's own visit now. The second is made
    // by the browser, and neither a new plain request nor a new question to the bank follows.
    ASSERT_TRUE(testkit::waitUntil([this] { return server.bankPages().returns().size() == 2; }, WEB_WAIT_MS));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(server.bankPages().returns().last().byBrowser);
    EXPECT_EQ(server.bankPages().plainReturns().size(), 1);
    EXPECT_EQ(asked("AlfaBankService"), confirmations);
    EXPECT_EQ(alertTitles(), QStringList{translated("ALERT_TITLE_ERROR_REPEAT_PAY")});
}

TEST_F(OrderRoadTest, ADeclineOffersTheWaysOutTryingAgainReloadsThePageAndCashEndsTheOrder)
{
    startOrdering(app::PayTypes::ALFABANK);
    orderAndOpenTheForm();
    // Kept to show later that the new attempt uses the same screen and does not open another.
    BrowserScreen* screen = browser();
    ASSERT_TRUE(press("decline"));
    ASSERT_TRUE(waitForAlert("ALERT_TITLE_ERROR_REPEAT_PAY"));
    ASSERT_TRUE(testkit::waitUntil([this] { return !server.bankPages().returns().isEmpty(); }, WEB_WAIT_MS));
    EXPECT_EQ(server.bankPages().plainReturns(), QList<QUrl>{QUrl(server.payments().failUrl())});
    EXPECT_EQ(asked("AlfaBankService"), 1) << "a decline needs no confirmation";
    EXPECT_FALSE(screen->webView()->isLive());

    // Try again: the alert's own button closed it, and the form loads again into the same page.
    const int shown = loads;
    pressAlertButton(translated("ALERT_BUTTON_REPEAT_PAY"));
    ASSERT_TRUE(waitForCall("AlfaBankService/GetPaymentForm", 2, WEB_WAIT_MS));
    ASSERT_TRUE(testkit::waitUntil([&] { return loads > shown; }, WEB_WAIT_MS));
    ASSERT_TRUE(waitForForm());
    EXPECT_EQ(browser(), screen);
    EXPECT_TRUE(alertTitles().isEmpty());

    ASSERT_TRUE(press("error"));
    ASSERT_TRUE(waitForAlert("ALERT_TITLE_ERROR_REPEAT_PAY"));
    // Still the one return from the decline. The error button raises the same alert, but no
    // request to a return address goes with it.
    EXPECT_EQ(server.bankPages().plainReturns().size(), 1) << "the bank's error page is not told";

    pressAlertButton(translated("ALERT_BUTTON_PAY_BY_MONEY"));
    ASSERT_TRUE(waitForAlert("ALERT_TITLE_ps_300"));
    // Choosing cash changes the pay system of the order that exists; no second order is made for
    // it.
    EXPECT_EQ(server.log().of("PaymentService", "ChangePaySystem").last().data.value("paySystemId"), 1);
    ASSERT_TRUE(waitForScreen(Screens::MAIN, WEB_WAIT_MS));
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});
    EXPECT_EQ(Cart::productAmount(), 0);
    EXPECT_FALSE(User::currentOrder());
}

TEST_F(OrderRoadTest, BackCancelsTheWholeOrderAndAsksForTheProfileAsThePageSlidesAway)
{
    startOrdering(app::PayTypes::SBERBANK, true);
    orderAndOpenTheForm();
    // A copy, since cancelling clears the current order and the logged DiscardOrder has to carry
    // this same object.
    const QJsonObject order = *User::currentOrder();
    // The page may be deleted together with its screen; a QPointer turns null then, so the check
    // after the key press can tell.
    QPointer<platform::WebView> page = browser()->webView();
    const qsizetype before = server.log().size();

    testkit::pressBack(stage.stage());
    // Checked straight after the key press and without a wait, because the transition lasts only a
    // short while and the page has to be a picture from its start.
    ASSERT_TRUE(main->navigator()->isTransitionActive());
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isLive()) << "the picture moves with the screen";
    EXPECT_FALSE(page->snapshot().isNull());
    ASSERT_TRUE(waitForScreen(Screens::CHECK));
    ASSERT_TRUE(settle());
    // Leaves out the calls made before the key press. Only the first two that remain are compared,
    // so later ones may follow, but the discard has to come before the question for the profile.
    const QStringList after = calls().mid(before);
    ASSERT_GE(after.size(), 2);
    EXPECT_EQ(after.mid(0, 2), (QStringList{"OrderService/DiscardOrder", "ProfileController/GetProfile"}));
    EXPECT_EQ(server.log().of("OrderService", "DiscardOrder").last().data.value("order").toObject(), order);
    EXPECT_FALSE(User::currentOrder());
    EXPECT_EQ(Cart::productAmount(), 2) << "the guest is back at the check";
}

TEST_F(OrderRoadTest, AFormThatCarriesTheReturnAddressOrHasNoneNeverCountsAsPaid)
{
    const struct
    {
        const char* name;
        demo::PaymentService::FormOptions options;
    } rows[] = {{"return address in the form's query", {.returnUrl = true}},
                {"no return addresses", {.emptyAddresses = true}}};
    for (const auto& row : rows) {
        server.payments().setFormOptions(row.options);
        startOrdering(app::PayTypes::ALFABANK);
        // The second row uses the same bank as the first, so its questions are counted from here.
        // One more is the state asked before the form; two more would mean that the app had taken
        // the form for a finished payment.
        const qsizetype before = asked("AlfaBankService");
        orderAndOpenTheForm();
        ASSERT_TRUE(settle());
        EXPECT_EQ(asked("AlfaBankService"), before + 1) << row.name;
        EXPECT_TRUE(alertTitles().isEmpty()) << row.name;
        if (row.options.returnUrl) {
            // The return address is percent-encoded inside the query, so the query is decoded
            // before it is searched.
            EXPECT_TRUE(browser()
                            ->webView()
                            ->url()
                            .query(QUrl::FullyDecoded)
                            .contains(server.payments().successUrl()));
        }
        // The first row ends here, as its point is that loading the form confirms nothing. Only
        // the form without addresses is paid, to show that the app does not recognise the success
        // page when it was not told its address.
        if (!row.options.emptyAddresses)
            continue;
        ASSERT_TRUE(press("pay"));
        ASSERT_TRUE(
            testkit::waitUntil([this] { return !server.bankPages().returns().isEmpty(); }, WEB_WAIT_MS));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(server.bankPages().returns().last().byBrowser) << "the page went there as to any page";
        EXPECT_EQ(asked("AlfaBankService"), before + 1);
        EXPECT_TRUE(alertTitles().isEmpty());
        EXPECT_EQ(Cart::productAmount(), 2);
        EXPECT_EQ(main->activeScreenId(), Screens::BROWSER);
    }
}

TEST_F(OrderRoadTest, TheBusyBoxAndAToastHideThePageUntilTheyHaveGoneAndBackWaitsForTheBusyBox)
{
    startOrdering(app::PayTypes::ALFABANK);
    orderAndOpenTheForm();
    platform::WebView* page = browser()->webView();
    // In device pixels: the app bar's 50 units make the 100 at the top, and 100 + 1180 = 1280 is
    // the whole height, twice 640.
    EXPECT_EQ(page->nativeView()->geometry(), QRect(0, 100, 720, 1180)) << "below the app bar";

    // The toast opens as it is created, so the page must be a picture at once. It is drawn on the
    // stage, and the live native view would cover it.
    auto* toast = new common::Toast(QStringLiteral("Hello"));
    EXPECT_FALSE(page->isLive());
    EXPECT_EQ(page->snapshot().size(), QSize(720, 1180));
    toast->hide();
    ASSERT_TRUE(waitForLive(true));

    // The held answer keeps the busy box open for as long as the test needs, so that the back key
    // can be pressed while it is there.
    server.holdNext("AlfaBankService", "GetPaymentInfo");
    ApiRequests::getPaymentInfo();
    EXPECT_FALSE(page->isLive()) << "the busy box is open";
    ASSERT_TRUE(testkit::waitUntil([this] { return server.heldCount() == 1; }, WEB_WAIT_MS));
    testkit::pressBack(stage.stage());
    EXPECT_TRUE(User::currentOrder()) << "back does not go while the busy box is open, nor cancel";
    EXPECT_TRUE(calls().filter("DiscardOrder").isEmpty());
    // Noted before the release, because the answer makes the app ask for the form again and load
    // it into the same view. The count then tells the new load from the old one.
    const int shown = loads;
    server.releaseHeld();
    ASSERT_TRUE(waitForCall("AlfaBankService/GetPaymentForm", 2, WEB_WAIT_MS));
    ASSERT_TRUE(testkit::waitUntil([&] { return loads > shown; }, WEB_WAIT_MS));
    ASSERT_TRUE(waitForForm());
    EXPECT_EQ(browser()->webView(), page);
}

TEST_F(OrderRoadTest, AFormThatCannotLoadAsksForThePaymentStateOnceUntilAPageLoads)
{
    startOrdering(app::PayTypes::ALFABANK);
    const QJsonObject unreachable{{"formUrl", "http://127.0.0.1:1/pay/alfabank/1001"},
                                  {"successUrl", server.payments().successUrl()},
                                  {"failUrl", server.payments().failUrl()}};
    // A script answers one call, so two are set: one for the form of the order and one for the
    // form asked for after the first failure.
    for (int i = 0; i < 2; ++i)
        server.script("AlfaBankService", "GetPaymentForm",
                      demo::Answer::reply("ps_alfabank_600", unreachable));
    int failures = 0;
    // The receiver of the connections below. It is declared after the counter and so destroyed
    // before it, which ends the connections while the counter they write to still exists.
    QObject watch;
    // The page is made only when its screen opens, so the listener connects to it as the navigator
    // changes. It has to be added before the order is created, or the first failure could be
    // missed.
    main->navigator()->addEventListener(platform::Event::CHANGE, &watch, [&](platform::Event&) {
        if (BrowserScreen* screen = browser())
            QObject::connect(screen->webView(), &platform::WebView::loadFailed, &watch, [&] { ++failures; });
    });

    ApiRequests::createOrder();
    // The first failure asks for the payment state, whose answer brings the form a second time;
    // that load fails too. The second failure must ask nothing more, or the app would go round for
    // ever while no page loads.
    ASSERT_TRUE(testkit::waitUntil([&] { return failures == 2; }, WEB_WAIT_MS));
    ASSERT_TRUE(settle());
    EXPECT_EQ(asked("AlfaBankService"), 2) << "once for the order, once after the first failure";
    EXPECT_EQ(server.log().of("AlfaBankService", "GetPaymentForm").size(), 2);
    EXPECT_EQ(main->activeScreenId(), Screens::BROWSER) << "the guest may still go back";
}

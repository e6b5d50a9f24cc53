/*
 * Covers the birthday offer, the countdown to the next birthday, bonus popups and promo codes.
 * Most tests start an edition, sign in, trigger a request or an operation, and move time on with
 * advance before looking at popups. Refusals and credited bonuses are scripted server answers,
 * whereas the demo edition's test relies on what that edition answers itself. Birthday results
 * depend on the process's time zone and on the app's clock, so tests that change these must put
 * them back.
 */
#include "app/DispatchFixture.h"

#include "app/operations/BrowsingOperations.h"
#include "common/utils/DateTime.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/BirthdayPopup.h"
#include "controls/popups/BonusPopup.h"
#include "data/App.h"
#include "data/User.h"
#include "models/ClientModel.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/DatePicker.h"
#include "platform/toolkit/Label.h"
#include "support/TouchInput.h"
#include "utils/ApiRequests.h"
#include "values/Screens.h"

#include <QJsonArray>
#include <QSet>

#include <ctime>

using app::Screens;
using app::User;

namespace {

class LoyaltyTest : public DispatchFixture
{
protected:
    // The clock and TZ belong to the whole process, and restoring them here also covers a test
    // that an ASSERT ended early. Changing TZ alone is not enough: tzset makes the C library read
    // it again.
    void TearDown() override
    {
        DispatchFixture::TearDown();
        app::App::setClock({});
        qunsetenv("TZ");
        tzset();
    }

    void askForTheBirthday() { send({{"screen", Screens::MAIN}, {"operation", "BIRTHDAY"}}); }

    static QString text(const char* key) { return common::LocaleManager::getTranslate(key); }
};

// The value is a QJsonValue, not a number, so that a null can stand for a bonus that carries no
// value.
QJsonObject bonus(const QString& id, const QString& title, const QJsonValue& value)
{
    return {{"id", id}, {"documentType", 1024}, {"title", title}, {"message", "Thank you"}, {"value", value}};
}

} // namespace

TEST_F(LoyaltyTest, TheBirthdayGoesOutAsThePickedDateAndCountsOnlyOnceTheServerTookIt)
{
    startAtMain("test.homeA");
    signIn();
    askForTheBirthday();
    advance(0.4);
    QList<app::BirthdayPopup*> popups = popUps<app::BirthdayPopup>();
    ASSERT_EQ(popups.size(), 1);
    platform::DatePicker* picker = popups.first()->picker();
    EXPECT_EQ(picker->date(), QDate(1970, 1, 1));
    EXPECT_EQ(picker->earliest(), QDate(1900, 1, 1));
    EXPECT_EQ(picker->latest(), app::App::currentTime().toLocalTime().date());
    stage.savePng("birthday-popup");

    picker->setDate(QDate(1990, 5, 17));
    // The first save is answered with a refusal, so the picked date must reach the server and
    // still not be stored in the client.
    server.script("ProfileController", "SaveProfile", demo::Answer::reply("prc301"));
    testkit::tap(popups.first()->buttons()->buttonAt(1));
    ASSERT_TRUE(waitForCall("ProfileController/SaveProfile"));
    EXPECT_EQ(server.log().last().data["item"]["birthday"], "1990-05-17 00:00:00");
    ASSERT_TRUE(settle());
    advance(0.4);
    EXPECT_TRUE(common::DateTime::isZeroDate(User::client().birthday)) << "refused: nothing is stored";

    askForTheBirthday();
    advance(0.4);
    popups = popUps<app::BirthdayPopup>();
    ASSERT_EQ(popups.size(), 1) << "offered again";
    popups.first()->picker()->setDate(QDate(1990, 5, 17));
    testkit::tap(popups.first()->buttons()->buttonAt(1));
    // The refused save is still in the log, so the second one is awaited as call number 2.
    ASSERT_TRUE(waitForCall("ProfileController/SaveProfile", 2));
    ASSERT_TRUE(settle());
    EXPECT_EQ(User::client().birthday, "1990-05-17 00:00:00") << "taken from the server's answer";
}

TEST_F(LoyaltyTest, WestOfUtcTheBirthdayIsTodayOnItsOwnDate)
{
    // Names in Etc have their sign reversed: GMT+5 is five hours behind UTC. Midnight UTC on 17
    // May is 19:00 on 16 May there, so a stored birthday read as UTC and turned into local time
    // would land a day early.
    qputenv("TZ", "Etc/GMT+5");
    tzset();
    startAtMain("test.homeA");
    signIn();
    app::ClientModel client = User::client();
    client.birthday = "1990-05-17 00:00:00";
    User::setClient(client);
    app::App::setClock([] { return QDateTime(QDate(2026, 5, 17), QTime(8, 0)); });
    askForTheBirthday();
    advance(0.4);
    EXPECT_EQ(alertTitles(), QStringList{text("ALERT_TITLE_TODAY_YOUR_BIRTHDAY")});
}

TEST(BirthdayCountdown, CountsToTheLocalMidnightOfTheNextBirthday)
{
    qputenv("TZ", "Etc/GMT+5");
    tzset();
    // An empty hours means that the birthday is today, at any time of the day. Otherwise it is the
    // time left to local midnight: from 20:00 on 16 May 4 hours, and from the start of 18 May 2026
    // to 17 May 2027 364 days. 2028 is a leap year, so at the start of 28 February the 29th is
    // still 24 hours away.
    const struct
    {
        const char* stored;
        QDateTime now;
        std::optional<qint64> hours;
    } rows[] = {
        {"1990-05-17 00:00:00", QDateTime(QDate(2026, 5, 17), QTime(0, 0)), std::nullopt},
        {"1990-05-17 00:00:00", QDateTime(QDate(2026, 5, 17), QTime(23, 30)), std::nullopt},
        {"1990-05-17 00:00:00", QDateTime(QDate(2026, 5, 16), QTime(20, 0)), 4},
        {"1990-05-17 00:00:00", QDateTime(QDate(2026, 5, 18), QTime(0, 0)), 364 * 24},
        // A 29 February falls on 28 February in a common year.
        {"1992-02-29 00:00:00", QDateTime(QDate(2027, 2, 28), QTime(9, 0)), std::nullopt},
        {"1992-02-29 00:00:00", QDateTime(QDate(2028, 2, 28), QTime(0, 0)), 24},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored + std::string(" at ") + row.now.toString().toStdString());
        const QDate date = app::BrowsingOperations::birthdayDate(row.stored);
        const std::optional<qint64> ms = app::BrowsingOperations::msToBirthday(row.now, date);
        // Fatal on purpose: past this line row.hours has a value whenever ms has one, so both can
        // be dereferenced below.
        ASSERT_EQ(ms.has_value(), row.hours.has_value());
        if (ms) {
            EXPECT_EQ(*ms, *row.hours * 3600 * 1000);
        }
    }
    // There is no fixture here whose TearDown would restore the time zone.
    qunsetenv("TZ");
    tzset();
}

TEST_F(LoyaltyTest, TwoCreditedBonusesShowOneAfterTheOthersFade)
{
    startAtMain("test.homeA");
    signIn();
    server.script("NotificationController", "GetLoyaltyDetails",
                  demo::Answer::reply(
                      "nfc_700", QJsonObject{{"items", QJsonArray{bonus("1", "Points for your order", 100),
                                                                  bonus("2", "A present", QJsonValue())}}}));
    app::ApiRequests::getLoyaltyDetails("1");
    ASSERT_TRUE(settle());
    advance(0.4);
    QList<app::BonusPopup*> shown = popUps<app::BonusPopup>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->titleLabel()->text(), "Points for your order");
    EXPECT_EQ(shown.first()->textLabel()->text(), "Thank you") << "the message without a text";
    EXPECT_EQ(shown.first()->valueLabel()->text(), "100");
    stage.savePng("bonus-popup");

    testkit::tap(shown.first()->button());
    // The steps add up to the 0.4 seconds a popup is given elsewhere. After 0.1 the tapped popup
    // still counts as open and the second has not joined it; after 0.4 the second has taken its
    // place.
    advance(0.1);
    EXPECT_EQ(popUps<app::BonusPopup>().size(), 1) << "the first still fades";
    advance(0.3);
    shown = popUps<app::BonusPopup>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->titleLabel()->text(), "A present");
    EXPECT_EQ(shown.first()->valueLabel()->text(), "") << "no value: the icon alone";
}

TEST_F(LoyaltyTest, TheDemoLoyaltyEditionAnswersWithAHistoryPromoVerdictsAndTwoBonuses)
{
    startAtMain("test.loyalty");
    signIn();
    ASSERT_TRUE(waitForCall("LoyaltyController/GetTransactions"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(User::client().loyalties, 350);
    const QJsonArray history = User::loyaltyHistory();
    EXPECT_EQ(history.size(), 29) << "the first 30 of 40 kept, one id among them twice";
    QSet<int> types, operations;
    for (const QJsonValue item : history) {
        types.insert(item["type"].toInt());
        // An entry without an operation is noted as -1, since toInt would turn it into 0 and hide
        // it among the entries whose operation really is 0.
        operations.insert(item.toObject().contains("operation") ? item["operation"].toInt() : -1);
    }
    EXPECT_EQ(types, (QSet<int>{1, 2, 4, 8, 16, 32, 64, 128, 256, 3}));
    EXPECT_EQ(operations, (QSet<int>{0, 1, -1}));

    // The last row shows that letter case counts: "ok" gets the same answer as the wrong code E1,
    // not that of "OK".
    const struct
    {
        const char* code;
        const char* answer;
    } codes[] = {{"OK", "loc_1000"}, {"E1", "loc_1001"}, {"E6", "loc_1006"}, {"ok", "loc_1001"}};
    for (const auto& row : codes) {
        SCOPED_TRACE(row.code);
        app::ApiRequests::createTransactionForPromocode(row.code);
        ASSERT_TRUE(settle());
        advance(0.4);
        EXPECT_EQ(alertTitles(),
                  QStringList{text(QStringLiteral("ALERT_TITLE_%1").arg(row.answer).toUtf8())});
        // Each alert is closed before the next code is sent, so that the next comparison finds a
        // single title.
        pressAlertButton(text("ALERT_BUTTON_OK"));
        advance(0.4);
    }

    app::ApiRequests::getLoyaltyDetails("7");
    ASSERT_TRUE(settle());
    advance(0.4);
    QList<app::BonusPopup*> shown = popUps<app::BonusPopup>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->titleLabel()->text(), "Points for your order");
    testkit::tap(shown.first()->button());
    advance(0.4);
    shown = popUps<app::BonusPopup>();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first()->titleLabel()->text(), "A present from us");
}

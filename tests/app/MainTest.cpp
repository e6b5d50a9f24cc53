/*
 * Runs the app's start-up against the demo server, from the first request to the main screen. A
 * test names an edition, optionally scripts, holds or replaces what the server gives, calls start,
 * and then compares the screens shown, the logged calls, the fetched files and the saved state
 * file. The first tests cover the normal paths, MainStartupFaultTest covers bad answers and bad
 * files, and MainDeviceTest covers what differs between desktop, Android and iOS. Device profile,
 * permission answers and service factories are set before start, because the app meets them while
 * starting.
 */
#include "ShellFixture.h"

#include "PushSender.h"
#include "ZipPack.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/events/CustomEvent.h"
#include "common/theme/ThemeLoader.h"
#include "common/utils/CacheDirectory.h"
#include "common/utils/Device.h"
#include "common/utils/crypto/SHA.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/ShellScreenKit.h"
#include "controls/popups/PopupFactories.h"
#include "controls/popups/UpdateBlockerPopup.h"
#include "controls/screens/LanguageScreen.h"
#include "controls/screens/LoadScreen.h"
#include "controls/screens/PlacesScreen.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/DeviceOptions.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/LocalPushService.h"
#include "platform/device/SimulatedPermissionChecker.h"
#include "platform/device/StatusBar.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "support/HeldPermissionQuestion.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "theme/AppTheme.h"
#include "utils/FileManager.h"
#include "utils/MainDispatcher.h"
#include "values/Screens.h"
#include "values/States.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

using app::Screens;
using platform::DeviceProfile;
using platform::Permission;
using platform::PermissionStatus;
using platform::SimulatedPermissionChecker;

// Holder 11's objects, with an account whose newest app version is 1.2.0.
QJsonObject holderWithNewerApp(int period, const QString& files)
{
    // The menu's path is appended directly to files, which must therefore end in a slash. With one
    // language and one account the start has nothing to ask the guest.
    return {{"languages",
             QJsonObject{{"languages", QJsonArray{QJsonObject{{"code", "en_US"}, {"is_default", "Y"}}}}}},
            {"items", QJsonArray{QJsonObject{{"id", "1101"},
                                             {"dataUrl", files + "menus/small.zip"},
                                             {"dataVersion", 5},
                                             {"appVersion", "1.2.0"},
                                             {"appUrl", "https://store.ovenlark.example/app"},
                                             {"appUpdateNotificationPeriod", period}}}}};
}

class MainTest : public ShellFixture
{
protected:
    // The titles of the open alerts.
    QStringList alertTitles()
    {
        QStringList titles;
        for (const common::AlertPopup* alert : popUps<common::AlertPopup>())
            titles.append(alert->title());
        return titles;
    }
};

TEST_F(MainTest, OneAccountAndOneLanguageReachTheMainScreen)
{
    start("test.one");

    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    // Only the first two calls are compared, in order, as more may follow them. mid returns a
    // shorter list when fewer were logged, so a missing call fails the comparison instead of
    // reading past the end.
    const QStringList first = calls().mid(0, 2);
    EXPECT_EQ(first, (QStringList{"OwnerController/GetObjects", "NotificationService/GetNotifications"}));
    EXPECT_EQ(stateFile().value("language"), "en_US");
    EXPECT_EQ(shown.first(), Screens::LOAD);
}

TEST_F(MainTest, DownloadsDataThenThemeAndAppliesTheTheme)
{
    start("test.one");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));

    const QStringList files = fetched();
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files.at(0).contains("/files/menus/small.zip?time=")) << files.at(0).toStdString();
    EXPECT_TRUE(files.at(1).contains("/files/themes/demo.zip?time=")) << files.at(1).toStdString();
    EXPECT_TRUE(shown.contains(Screens::THEME));
    EXPECT_LT(shown.indexOf(Screens::THEME), shown.indexOf(Screens::MAIN));
    // 40 is the downloaded theme's version. The test with the unreadable cached theme shows 38
    // when that theme is not applied, so the number tells the two cases apart.
    EXPECT_EQ(app::AppTheme::version(), 40);
    EXPECT_EQ(common::LocaleManager::getTranslate("THEME_NAME"), "Ovenlark green");

    // A label made after the start proves that the theme reaches the controls, not just the
    // version number: once validated, it must have the theme's colour.
    auto* label = new platform::Label("Green");
    label->setStyleName(app::AppTheme::STYLE_LABEL_TITLE_PRIMARY);
    stage.add(label);
    stage.validate();
    EXPECT_EQ(label->textFormat().color, 0x2e7d32u);
}

TEST_F(MainTest, ASecondStartUsesTheCacheAndDownloadsNothing)
{
    start("test.one");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    const qsizetype downloads = fetched().size();

    start("test.one");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    // The fetch log runs on across starts, so an unchanged size means that the second start
    // fetched nothing.
    EXPECT_EQ(fetched().size(), downloads);
    EXPECT_EQ(app::AppTheme::version(), 40);
    EXPECT_FALSE(app::Place::data().isEmpty());
}

TEST_F(MainTest, TwoAccountsAskTheGuestAndKeepTheChoice)
{
    start("test.two");
    // The index counts from 0, so 1 picks the second account, 1202. The choice must then be found
    // in three places: the state file, the data in memory and a call to the server.
    choosePlace(1);

    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_EQ(stateFile().value("ownerId"), "1202");
    EXPECT_EQ(app::Place::ownerInfo().id, "1202");
    EXPECT_TRUE(calls().contains("ClientController/SetAccountChoice"));
}

TEST_F(MainTest, SeveralLanguagesAskForTheLanguageFirst)
{
    start("test.languages");

    ASSERT_TRUE(waitForScreen(Screens::LANGUAGE));
    EXPECT_EQ(common::LocaleManager::locale(), "et_EE");
    const QList<platform::Check*> checks = shownChecks(3);
    ASSERT_EQ(checks.size(), 3);
    // The check at index 1 is already selected when the screen opens, while the locale is et_EE.
    // The guest picks another one and has to confirm it before the start goes on in en_US.
    EXPECT_TRUE(checks.at(1)->isSelected());
    testkit::tap(checks.at(2));
    testkit::tap(activeScreen<app::LanguageScreen>()->confirmButton());

    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_EQ(common::LocaleManager::locale(), "en_US");
    EXPECT_EQ(stateFile().value("language"), "en_US");
}

TEST_F(MainTest, ANewerMinimumVersionBlocksAndDownloadsNothing)
{
    start("test.blocked");

    ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<app::UpdateBlockerPopup>().isEmpty(); }));
    // That something does not happen cannot be waited for, so the start is given 300 ms in which a
    // download or a change of screen would show up.
    QTest::qWait(300);
    EXPECT_EQ(main->activeScreenId(), Screens::LOAD);
    EXPECT_TRUE(fetched().isEmpty());
    app::UpdateBlockerPopup* blocker = popUps<app::UpdateBlockerPopup>().first();
    // The popup is open before its button group exists, so buttons() may be null for a moment.
    ASSERT_TRUE(testkit::waitUntil([blocker] { return blocker->buttons() != nullptr; }));
    EXPECT_EQ(blocker->buttons()->numButtons(), 1);
}

TEST_F(MainTest, AnnouncesANewerVersionAsOftenAsTheAccountAsks)
{
    // Whether the notice shows at a first and at a second start.
    const struct
    {
        // Period 1 announces the version at the first start only, 2 at both starts, and 0 at
        // neither.
        int period;
        bool first;
        bool second;
    } rows[] = {{1, true, false}, {2, true, true}, {0, false, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.period);
        // The state file remembers which version was announced. Removing it once per row makes the
        // rows independent, while the two starts within a row still share it.
        QFile::remove(stateFilePath());
        QList<bool> shownNotices;
        for (int launch = 0; launch < 2; ++launch) {
            // A scripted answer serves one request, so it is scripted anew for each start.
            server.script("OwnerController", "GetObjects",
                          demo::Answer::reply("owc_100", holderWithNewerApp(row.period, server.fileUrl(""))));
            start("test.one");
            ASSERT_TRUE(waitForScreen(Screens::MAIN));
            shownNotices.append(!popUps<app::UpdateBlockerPopup>().isEmpty());
        }
        EXPECT_EQ(shownNotices, (QList<bool>{row.first, row.second}));
        // QJsonValue() is null, which is not equal to the undefined value of a missing key. With
        // period 0 the key must therefore be in the file, holding null.
        EXPECT_EQ(stateFile().value("notifiedAvailableVersion"), row.period > 0 ? "1.2.0" : QJsonValue());
    }
}

TEST_F(MainTest, ABrokenArchiveForgetsTheAccountAndRepeatAsksAgain)
{
    // This is the archive of the account chosen below. Its content is replaced before the start,
    // so the download itself succeeds and the unpacking fails.
    server.files().put("menus/north.zip", "not a zip");
    start("test.two");
    choosePlace(1);

    const QString dataError = common::LocaleManager::getTranslate("ALERT_TITLE_DATA_ERROR");
    ASSERT_TRUE(testkit::waitUntil([&] { return alertTitles().contains(dataError); }));
    // The account must be forgotten both in memory and in the file. Otherwise the repeat would go
    // straight back to the same broken data instead of showing the places screen, which is awaited
    // below.
    EXPECT_TRUE(app::Place::ownerInfo().id.isEmpty());
    EXPECT_TRUE(stateFile().value("ownerId").isNull());
    auto* load = activeScreen<app::LoadScreen>();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->currentState(), app::States::STATE_REPEAT);

    // The connection drops and comes back: the screen repeats by itself, under the alert.
    const qsizetype before = calls().count("OwnerController/GetObjects");
    load->setInternetStatus(false);
    load->setInternetStatus(true);
    ASSERT_TRUE(waitForScreen(Screens::PLACES));
    // Exactly one more request: the returning connection must not set off several repeats.
    EXPECT_EQ(calls().count("OwnerController/GetObjects"), before + 1);
    EXPECT_TRUE(testkit::waitUntil([&] { return !alertTitles().contains(dataError); }));
}

// The faults of the start-up that the app mends.
class MainStartupFaultTest : public MainTest
{
};

TEST_F(MainStartupFaultTest, FailedStartNoticesNeitherHoldTheStartNorStayUnasked)
{
    // With the objects answered normally, a server error on the notices leaves their list empty
    // and the start still reaches the main screen.
    server.script("NotificationService", "GetNotifications", demo::Answer::httpError(500, "down"));
    start("test.one");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_TRUE(app::User::startNotifications().isEmpty());

    // Now both requests of the second start fail, which leaves the load screen offering the
    // repeat.
    server.script("OwnerController", "GetObjects", demo::Answer::httpError(500, "down"));
    server.script("NotificationService", "GetNotifications", demo::Answer::reply("owc_999"));
    start("test.one");
    // Each start asks for the objects and the notices, so two starts make at least four calls.
    // Waiting for that number as well as for the state lets the notices request be logged before
    // it is counted below.
    ASSERT_TRUE(testkit::waitUntil([this] {
        auto* load = activeScreen<app::LoadScreen>();
        return load && load->currentState() == app::States::STATE_REPEAT && calls().size() >= 4;
    }));
    // The alerts are hidden and given 400 ms to go, so that the tap meets the repeat button and
    // not a popup lying above it.
    for (common::AlertPopup* alert : popUps<common::AlertPopup>())
        alert->hide();
    const qsizetype notices = calls().count("NotificationService/GetNotifications");
    QTest::qWait(400);
    testkit::tap(activeScreen<app::LoadScreen>()->repeatButton());
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    // The repeat must ask for the notices again too, as their first request brought nothing.
    EXPECT_EQ(calls().count("NotificationService/GetNotifications"), notices + 1);
}

TEST_F(MainStartupFaultTest, AStartAnswerWithoutAKnownCodeOffersTheRepeat)
{
    const QJsonObject objects{{"items", QJsonArray{QJsonObject{{"id", "1101"}, {"name", "One"}}}}};
    // Two kinds of answer are tried on both requests: one that carries no code at all, and one
    // whose code the app does not know. Either must end in the repeat state and not leave the
    // guest waiting on the load screen.
    const struct
    {
        const char* service;
        const char* method;
        demo::Answer answer;
    } rows[] = {
        // A JSON array is a success without a code.
        {"OwnerController", "GetObjects", demo::Answer::json(QJsonArray{objects})},
        {"OwnerController", "GetObjects", demo::Answer::json(QJsonObject{{"data", objects}})},
        {"OwnerController", "GetObjects", demo::Answer::reply("owc_999", objects)},
        {"NotificationService", "GetNotifications", demo::Answer::json(QJsonObject{{"data", QJsonObject()}})},
        {"NotificationService", "GetNotifications", demo::Answer::reply("nos999")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer.body.toStdString());
        // The holder's objects, when they are not the answer under test, wait meanwhile.
        if (QString(row.method) != "GetObjects")
            server.holdNext("OwnerController", "GetObjects");
        server.script(row.service, row.method, row.answer);
        start("test.one");
        // In the notices' rows the objects are still held at this point, so the repeat state can
        // come from the notices' answer alone.
        EXPECT_TRUE(testkit::waitUntil([this] {
            auto* load = activeScreen<app::LoadScreen>();
            return load && load->currentState() == app::States::STATE_REPEAT;
        }));
        if (auto* load = activeScreen<app::LoadScreen>()) {
            EXPECT_TRUE(load->repeatButton()->isVisible());
        }
        // The held answer is let go before the next row, which starts the app anew on the same
        // server.
        server.releaseHeld();
    }
}

TEST_F(MainStartupFaultTest, HolderListItemsThatAreNotObjectsWithAnIdAreLeftOut)
{
    // One entry of each wrong shape: null, a number, a bare string, an array, an empty object, and
    // an object without an id or code. The same junk serves both lists.
    const QJsonArray junk{
        QJsonValue(), 7, "1101", QJsonArray(), QJsonObject(), QJsonObject{{"name", "Nameless"}}};
    QJsonArray languages = junk;
    // An empty code counts as none, even on the entry marked as the default language.
    languages.append(QJsonObject{{"code", ""}, {"is_default", "Y"}});
    languages.append(QJsonObject{{"code", "en_US"}});
    QJsonArray owners = junk;
    owners.append(QJsonObject{{"id", "1201"}, {"name", "First"}});
    // An id may also be a number: 1202 is kept beside the string "1201", so two accounts remain
    // and the guest is asked.
    owners.append(QJsonObject{{"id", 1202}, {"name", "Second"}});
    server.script(
        "OwnerController", "GetObjects",
        demo::Answer::reply(
            "owc_100", QJsonObject{{"languages", QJsonObject{{"languages", languages}}}, {"items", owners}}));
    start("test.one");

    // One language is left, taken without asking; two accounts, among which the guest chooses.
    ASSERT_TRUE(waitForScreen(Screens::PLACES));
    EXPECT_EQ(app::Place::languages(), (QJsonArray{QJsonObject{{"code", "en_US"}}}));
    EXPECT_EQ(common::LocaleManager::locale(), "en_US");
    QStringList labels;
    for (const platform::Check* check : shownChecks(2))
        labels.append(check->label());
    EXPECT_EQ(labels, (QStringList{"First", "Second"}));
}

TEST_F(MainStartupFaultTest, TheOnlyDeliveryKindIsTakenAlsoDuringAScreenTransition)
{
    // Holding the answer lets the test choose the moment of its arrival, which would otherwise
    // fall before or after the fade by chance.
    server.holdNext("OwnerController", "GetObjects");
    start("test.delivery");
    ASSERT_TRUE(testkit::waitUntil([this] { return server.heldCount() == 1; }));
    // A restart's fade runs when the holder's answer comes.
    main->navigator()->resetTo(Screens::LOAD, platform::ScreenTransition::crossfade(1));
    server.releaseHeld();

    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    // One delivery kind and one account leave nothing to choose, so both are taken without a
    // question, and the account is saved as a guest's choice would be.
    EXPECT_EQ(app::User::delivery().value("id").toInt(), 1);
    EXPECT_EQ(app::Place::ownerInfo().id, "1501");
    EXPECT_EQ(stateFile().value("ownerId"), "1501");
}

TEST_F(MainStartupFaultTest, AddressesWithAQueryKeepItAndNoAddressMeansNoDownload)
{
    start("test.delivery");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    // The theme is announced newer (99) without an address: nothing is queued for it.
    ASSERT_EQ(fetched().size(), 1);
    const QUrl data(fetched().first());
    EXPECT_EQ(data.path(), "/files/menus/small.zip");
    // The address already has the query v=5, so the time is joined to it with an ampersand. An
    // address without a query gets its time after a question mark, as the download test shows.
    EXPECT_TRUE(data.query().startsWith("v=5&time=")) << data.query().toStdString();
}

TEST_F(MainStartupFaultTest, AMinimumVersionWithMorePartsIsNotNewer)
{
    // The start is given version 1.0, with two parts. Further parts in the minimum version must
    // not make it count as newer, or the blocker would stop the start before the main screen.
    start("test.one", "1.0");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_TRUE(popUps<app::UpdateBlockerPopup>().isEmpty());
}

TEST_F(MainStartupFaultTest, MenuDataThatCannotBeReadIsADataError)
{
    // Unlike plain text under a zip name, this archive unpacks without trouble. The failure comes
    // a step later, when no menu is found in it, and must end in the same alert with the account
    // forgotten.
    server.files().put("menus/north.zip", demo::ZipPack::entries({{"notes.txt", "no menu here"}}));
    start("test.two");
    choosePlace(1);

    const QString dataError = common::LocaleManager::getTranslate("ALERT_TITLE_DATA_ERROR");
    ASSERT_TRUE(testkit::waitUntil([&] { return alertTitles().contains(dataError); }));
    EXPECT_TRUE(app::Place::ownerInfo().id.isEmpty());
    EXPECT_NE(main->activeScreenId(), Screens::MAIN);
}

TEST_F(MainStartupFaultTest, ACachedThemeThatCannotBeReadIsFetchedAgain)
{
    start("test.one");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    const QString theme = app::FileManager::folder(app::FileManager::THEME_DATA, "1101");
    // The cached picture is overwritten with text, so the theme's folder is still there but can no
    // longer be loaded.
    QFile background(theme + "/background.jpg");
    ASSERT_TRUE(background.open(QIODevice::WriteOnly));
    background.write("no picture");
    background.close();

    start("test.one");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    // The second start carries on without the cached theme, at version 38, and deletes its folder.
    // That deletion is what makes the third start download again: the first and the third fetch
    // give the count of 2, and version 40 is back.
    EXPECT_EQ(app::AppTheme::version(), 38);
    EXPECT_FALSE(QDir(theme).exists());

    start("test.one");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_EQ(server.files().fetchCount("themes/demo.zip"), 2);
    EXPECT_EQ(app::AppTheme::version(), 40);
}

TEST_F(MainStartupFaultTest, ARefusedHolderOffersTheRepeat)
{
    start("test.unknown");

    ASSERT_TRUE(testkit::waitUntil([this] { return !alertTitles().isEmpty(); }));
    // The alert's text key ends in the code of the server's refusal, here owc_101.
    EXPECT_EQ(alertTitles(), QStringList{common::LocaleManager::getTranslate("alert_title_owc_101")});
    auto* load = activeScreen<app::LoadScreen>();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->currentState(), app::States::STATE_REPEAT);
    EXPECT_TRUE(load->repeatButton()->isVisible());
}

TEST_F(MainStartupFaultTest, AnAccountIdThatIsNoFolderNameWritesNothing)
{
    start("test.escape");

    ASSERT_TRUE(testkit::waitUntil([&] {
        return alertTitles().contains(common::LocaleManager::getTranslate("ALERT_TITLE_DATA_ERROR"));
    }));
    const QDir root(common::CacheDirectory::root());
    // The account's id would become part of a folder path. The check looks both beside the cache
    // root and in the edition's own folder within it, and exists() finds files and folders alike.
    EXPECT_FALSE(QFileInfo::exists(root.filePath("../escape")));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("test.escape/escape")));
    EXPECT_EQ(activeScreen<app::LoadScreen>()->currentState(), app::States::STATE_REPEAT);
}

} // namespace

namespace {

// The one start under each device: the phone-only steps run only on the phones.
class MainDeviceTest : public MainTest
{
protected:
    // The device description that went with the call.
    static QJsonObject clientInfo(const demo::LoggedRequest& call)
    {
        // The description travels as JSON text inside the call's JSON, so it is parsed a second
        // time. A call without it gives an empty object.
        return QJsonDocument::fromJson(call.data.value("clientInfo").toString().toUtf8()).object();
    }

    // The hashed id a phone of the profile sends, from its telephony or its platform id.
    static QString phoneId(DeviceProfile::Kind kind, bool telephony)
    {
        // This changes the profile for the whole process and leaves it changed, so a caller has to
        // set the profile it needs afterwards.
        DeviceProfile::set(kind);
        const platform::DeviceInfo info = platform::DeviceInfo::current();
        // The edition's name is put before the id and hashed with it, so the result matches only a
        // start of test.one.
        return common::SHA::getSHA256(QStringLiteral("test.one") +
                                      (telephony ? info.telephonyId : info.systemId));
    }
};

TEST_F(MainDeviceTest, EachDeviceSendsItsOwnRecordAndOnlyAPhoneAsksAndRegisters)
{
    using Kind = DeviceProfile::Kind;
    // The telephony id is expected where the permission was granted, before or on asking, and the
    // platform id where it was refused. A status of Denied still leads to one question, just as
    // NotDetermined does.
    const struct
    {
        const char* name;
        Kind kind;
        PermissionStatus phoneState; // before the start
        bool guestGrants;
        int questions;
        QString os;
        QString deviceId;
    } rows[] = {
        {"desktop", Kind::Desktop, PermissionStatus::NotDetermined, false, 0, QSysInfo::productType(),
         "DeveloperSystemDevice"},
        {"android, granted before", Kind::Android, PermissionStatus::Granted, false, 0, "Android",
         phoneId(Kind::Android, true)},
        {"android, asked and granted", Kind::Android, PermissionStatus::NotDetermined, true, 1, "Android",
         phoneId(Kind::Android, true)},
        {"android, asked and refused", Kind::Android, PermissionStatus::Denied, false, 1, "Android",
         phoneId(Kind::Android, false)},
        {"ios, granted before", Kind::Ios, PermissionStatus::Granted, false, 0, "iOS",
         phoneId(Kind::Ios, true)},
        {"ios, asked and refused", Kind::Ios, PermissionStatus::NotDetermined, false, 1, "iOS",
         phoneId(Kind::Ios, false)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The app of the previous row is stopped first, so that it is no longer running when its
        // state file, call log and permission answers are cleared.
        stop();
        QFile::remove(stateFilePath());
        server.log().clear();
        SimulatedPermissionChecker::resetSystem();
        SimulatedPermissionChecker::setSystemStatus(Permission::PhoneState, row.phoneState);
        SimulatedPermissionChecker::setGuestAnswer(Permission::PhoneState, row.guestGrants);
        // Building the rows called phoneId, which left the profile at iOS. Each row therefore sets
        // its own just before the start.
        DeviceProfile::set(row.kind);
        const bool phone = row.kind != Kind::Desktop;

        start("test.one");
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
        if (phone) {
            // The registration is not tied to the main screen and may come later, so it is
            // awaited. A desktop sends none, which the count of 0 checks below.
            ASSERT_TRUE(
                testkit::waitUntil([this] { return calls().contains("NotificationController/Register"); }));
        }

        EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::PhoneState), row.questions);
        // Asking for the permission leads to a second set-up, yet the load screen must be shown
        // once and the objects requested once.
        EXPECT_EQ(shown.count(Screens::LOAD), 1);
        EXPECT_EQ(calls().mid(0, 2),
                  (QStringList{"OwnerController/GetObjects", "NotificationService/GetNotifications"}));
        EXPECT_EQ(calls().count("OwnerController/GetObjects"), 1);
        EXPECT_EQ(calls().count("NotificationController/Register"), phone ? 1 : 0);

        // The very first call already has to carry the full record. The state file and the later
        // registration must hold the same one, so that the server sees a single device.
        const QJsonObject device = clientInfo(server.log().at(0));
        EXPECT_EQ(device.value("deviceId"), row.deviceId);
        EXPECT_EQ(device.value("os"), row.os);
        EXPECT_EQ(stateFile().value("device").toObject(), device);
        if (phone) {
            const QJsonObject registration =
                server.log().of("NotificationController", "Register").first().data;
            EXPECT_EQ(registration.value("nStatus"), 1);
            EXPECT_EQ(stateFile().value("gcmToken"), registration.value("nToken"));
            EXPECT_EQ(clientInfo(server.log().of("NotificationController", "Register").first()), device);
        }
    }
}

TEST_F(MainDeviceTest, NothingIsSentOrShownWhileThePhoneStateQuestionIsOpen)
{
    // The question now stays open until the test answers it, where the simulated checker would
    // reply by itself.
    testkit::HeldPermissionQuestion::install(Permission::PhoneState);
    DeviceProfile::set(DeviceProfile::Kind::Android);
    start("test.one");
    ASSERT_EQ(testkit::HeldPermissionQuestion::openCount(), 1);

    // The guest takes the time to answer, and the app goes away and comes back meanwhile.
    const int probes = server.probeCount();
    main->this_deactivateHandler();
    main->this_activateHandler();
    // A new probe shows that the app has come back and reached the server. Without this wait the
    // empty call log below could simply mean that the app had not done anything yet.
    ASSERT_TRUE(testkit::waitUntil([&] { return server.probeCount() > probes; }));
    QTest::qWait(200);
    EXPECT_TRUE(calls().isEmpty()) << calls().join(", ").toStdString();
    // An empty id means that no screen is active at all, not even the load screen.
    EXPECT_EQ(main->activeScreenId(), "");
    EXPECT_TRUE(shown.isEmpty());

    ASSERT_TRUE(testkit::HeldPermissionQuestion::answer(true));
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    ASSERT_TRUE(testkit::waitUntil([this] { return calls().contains("NotificationController/Register"); }));
    // Once answered, the start must run as if nothing had interrupted it: the same first two calls
    // and a single load screen.
    EXPECT_EQ(calls().mid(0, 2),
              (QStringList{"OwnerController/GetObjects", "NotificationService/GetNotifications"}));
    EXPECT_EQ(testkit::HeldPermissionQuestion::openCount(), 0) << "the second set-up asks nothing";
    EXPECT_EQ(shown.count(Screens::LOAD), 1);
}

TEST_F(MainDeviceTest, TheSecondSetUpHearsTheBusOnce)
{
    // An undetermined status makes the app ask, and the answer brings about the second set-up that
    // this test is about.
    SimulatedPermissionChecker::setSystemStatus(Permission::PhoneState, PermissionStatus::NotDetermined);
    DeviceProfile::set(DeviceProfile::Kind::Android);
    start("test.one");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    ASSERT_EQ(SimulatedPermissionChecker::requestsShown(Permission::PhoneState), 1);

    QStringList reviewed;
    // The factory records each call instead of building a popup. If both set-ups listened to the
    // bus, one event would reach it twice and the list would be 123, 123.
    app::PopupFactories::add(Screens::POPUP_ORDER_REVIEW, [&reviewed](const QVariant& orderId) {
        reviewed.append(orderId.toString());
        return nullptr;
    });
    app::MainDispatcher::dispatchEventWith(
        common::CustomEvent::EVENT, false,
        {{"screen", Screens::POPUP_ORDER_REVIEW},
         {"operation", "add"},
         {"pmd", QVariantMap{{"documentType", 8}, {"params", "review_123"}}}});
    // The factory holds a reference to the local list, so it has to be removed before the test
    // returns.
    app::PopupFactories::reset();
    EXPECT_EQ(reviewed, QStringList{"123"});
}

TEST_F(MainDeviceTest, TheStatusBarTakesTheBuiltInColoursThenTheDownloadedThemes)
{
    using platform::StatusBar;
    const struct
    {
        DeviceProfile::Kind kind;
        StatusBar::Kind bar;
    } rows[] = {{DeviceProfile::Kind::Android, StatusBar::Kind::Android},
                {DeviceProfile::Kind::Ios, StatusBar::Kind::Ios}};
    for (const auto& row : rows) {
        SCOPED_TRACE(DeviceProfile::name(row.kind).toStdString());
        stop();
        DeviceProfile::set(row.kind);
        StatusBar bar(&stage.view(), row.bar);
        // The starting values are chosen so that a change is visible: white is not the built-in
        // black, and Light is not the Default style.
        bar.setColor("#ffffff");
        bar.setStyle(StatusBar::Style::Light, false);

        start("test.one");
        // Checked straight after start, before the theme has been downloaded. Android changes the
        // colour to black and keeps the style; iOS changes the style to Default and keeps the
        // white.
        EXPECT_EQ(bar.color(), row.bar == StatusBar::Kind::Android ? QColor(Qt::black) : QColor(Qt::white));
        EXPECT_EQ(bar.style(),
                  row.bar == StatusBar::Kind::Ios ? StatusBar::Style::Default : StatusBar::Style::Light);

        ASSERT_TRUE(waitForScreen(Screens::MAIN));
        ASSERT_EQ(app::AppTheme::version(), 40);
        if (row.bar == StatusBar::Kind::Android) {
            EXPECT_EQ(bar.color(), QColor(0x00, 0x50, 0x05));
        } else {
            EXPECT_EQ(bar.style(), StatusBar::Style::Light);
        }
        // The bar is local to this pass of the loop, so the app is stopped while the bar still
        // exists.
        stop();
    }
}

TEST_F(MainDeviceTest, APushLineShowsItsMessageAndAMalformedOneChangesNothing)
{
    QTemporaryDir folder;
    const QString socket = folder.filePath("push");
    // The path is captured by value, because the factory is kept and called later, during the
    // start.
    platform::DeviceServices::setPushServiceFactory([socket] {
        auto push = std::make_unique<platform::LocalPushService>();
        EXPECT_TRUE(push->listen(socket));
        return push;
    });
    DeviceProfile::set(DeviceProfile::Kind::Android);
    start("test.one");
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    ASSERT_TRUE(testkit::waitUntil([this] { return calls().contains("NotificationController/Register"); }));
    // Counted once the start's own calls are done, so that mid(before) holds just what the pushes
    // cause.
    const qsizetype before = calls().size();

    // One connection keeps the order: the broken line is read first.
    ASSERT_TRUE(demo::PushSender::send(socket, "received foreground {\"documentType\": 256, \"params\"\n" +
                                                   demo::PushSender::line(256, "7001")));
    ASSERT_TRUE(testkit::waitUntil([this] { return alertTitles() == QStringList{"Your order"}; }));
    // One call for two lines: the broken one asked the server for nothing.
    EXPECT_EQ(calls().mid(before), QStringList{"NotificationController/GetDetails"});
    EXPECT_EQ(server.log().last().data.value("notifications"),
              QJsonArray({QJsonObject{{"id", "7001"}, {"documentType", 256}}}));

    ASSERT_TRUE(demo::PushSender::send(socket, demo::PushSender::line(1024, "7002")));
    ASSERT_TRUE(
        testkit::waitUntil([this] { return calls().contains("NotificationController/GetLoyaltyDetails"); }));
    // The document type decides the request. Type 256 asks for details with a list of id and type
    // objects, while 1024 asks for loyalty details with a list of bare ids.
    EXPECT_EQ(server.log().last().data.value("notifications"), QJsonArray({"7002"}));
}

TEST_F(MainDeviceTest, ANotificationThatStartedTheAppShowsOverTheFirstContentScreen)
{
    QTemporaryDir folder;
    QCommandLineParser parser;
    platform::DeviceOptions::addTo(parser);
    // The message is passed as on a real command line, so parsing, the push service and the
    // delivery at start are tested together.
    ASSERT_TRUE(parser.parse({"ovenlark", "--push-socket", folder.filePath("push"), "--push-opened",
                              R"({"documentType": 256, "params": "7003"})"}));
    // apply returns the error's text, so an empty string means that the options were accepted. It
    // has to come before the start, which picks up the message that opened the app.
    ASSERT_EQ(platform::DeviceOptions::apply(parser), "");
    DeviceProfile::set(DeviceProfile::Kind::Android);
    start("test.one");

    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    ASSERT_TRUE(testkit::waitUntil([this] { return alertTitles() == QStringList{"Your order"}; }));
    // One request means that the message was handled once, and the alert opens with the main
    // screen still the active one.
    EXPECT_EQ(server.log().of("NotificationController", "GetDetails").size(), 1);
    EXPECT_EQ(main->activeScreenId(), Screens::MAIN);
}

TEST_F(MainDeviceTest, LocationOnAPhoneKeepsTheRecordedPositionOrTellsOfTheRefusal)
{
    const struct
    {
        DeviceProfile::Kind kind;
        bool refused;
        int buttons; // of the refusal's alert
    } rows[] = {{DeviceProfile::Kind::Android, false, 0},
                {DeviceProfile::Kind::Android, true, 1},
                {DeviceProfile::Kind::Ios, true, 2},
                {DeviceProfile::Kind::Desktop, false, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE((DeviceProfile::name(row.kind) + (row.refused ? " refused" : "")).toStdString());
        stop();
        SimulatedPermissionChecker::resetSystem();
        // A refusal takes two settings: the stored status makes the app ask again, and the guest's
        // answer then says no. The other rows keep the state that resetSystem leaves, in which no
        // question is shown.
        if (row.refused) {
            SimulatedPermissionChecker::setSystemStatus(Permission::Location, PermissionStatus::Denied);
            SimulatedPermissionChecker::setGuestAnswer(Permission::Location, false);
        }
        // The recorded walk is offered in each row, also where no position is expected. A missing
        // position there is thus due to the refusal or to the desktop, not to a missing source.
        platform::DeviceServices::setLocationServiceFactory([] {
            return platform::LocationService::createSimulation(OVL_FIXTURES_DIR "/device/walk.nmea", 300);
        });
        DeviceProfile::set(row.kind);
        start("test.one");
        ASSERT_TRUE(waitForScreen(Screens::MAIN));

        const bool located = row.kind != DeviceProfile::Kind::Desktop && !row.refused;
        if (located) {
            // The key provider marks a position that came from the device, so its appearance is
            // awaited before the coordinates are compared.
            ASSERT_TRUE(testkit::waitUntil([] { return app::User::location().contains("provider"); }));
            EXPECT_DOUBLE_EQ(app::User::location().value("latitude").toDouble(), 59.437);
            EXPECT_DOUBLE_EQ(app::User::location().value("longitude").toDouble(), 24.7453);
        }
        if (row.refused) {
            ASSERT_TRUE(testkit::waitUntil([this] { return !popUps<common::AlertPopup>().isEmpty(); }));
            const QList<platform::ButtonGroup*> groups =
                below<platform::ButtonGroup>(popUps<common::AlertPopup>().first());
            ASSERT_EQ(groups.size(), 1);
            // The number of buttons depends on the platform: a refusal gives one on Android and
            // two on iOS.
            EXPECT_EQ(groups.first()->numButtons(), row.buttons);
        }
        EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Location), row.refused ? 1 : 0);
        if (!located) {
            // Just the provider is checked, so the location may hold other values as long as none
            // came from the device.
            EXPECT_FALSE(app::User::location().contains("provider"));
        }
    }
}

} // namespace

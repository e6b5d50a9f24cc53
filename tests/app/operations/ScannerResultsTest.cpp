/*
 * Checks what happens to a scanned code, from reading an account out of its text to the calls and
 * messages that follow. The app runs whole, with a picture file in place of the camera: a test
 * saves the code as a picture, sends the event that starts a scan, and waits until the count of
 * scans is back at 0. What a code does depends on how the app was started and on which screen
 * asked for the scan.
 */
#include "app/operations/ScannerResults.h"

#include "app/DispatchFixture.h"

#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/PictureFrameSource.h"
#include "platform/device/SimulatedPermissionChecker.h"
#include "support/QrPicture.h"
#include "support/Wait.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonDocument>
#include <QTemporaryDir>

using app::Operations;
using app::Place;
using app::ScannerResults;
using app::Screens;
using app::User;
using platform::DeviceServices;
using platform::Permission;
using platform::SimulatedPermissionChecker;

namespace {

TEST(ScannerResultsAccountTest, TheAccountIsTheQuerysAPartOrElseItsLastPart)
{
    // The first part named a wins, so a=7&a=8 gives 7. Without one, the last part is taken whole:
    // x?b=1 gives b=1. A part a with no value counts as found and gives an empty account, not the
    // letter itself.
    const QList<std::pair<QString, QString>> rows{{"x?b=1&a=42", "42"}, {"https://t.example/t?a=7&a=8", "7"},
                                                  {"42", "42"},         {"x?b=1", "b=1"},
                                                  {"x?b=1&c", "c"},     {"x?a", ""},
                                                  {"a=5&b=6", "5"},     {"x?a=", ""}};
    for (const auto& [code, account] : rows)
        EXPECT_EQ(ScannerResults::accountOf(code), account) << code.toStdString();
}

// The whole app with a camera that sees one code.
class ScannerResultsTest : public DispatchFixture
{
protected:
    void TearDown() override
    {
        // The scanner factory and the simulated permissions are static, so they would otherwise
        // reach into the next test.
        DeviceServices::reset();
        SimulatedPermissionChecker::resetSystem();
        DispatchFixture::TearDown();
    }

    void cameraSees(const QString& code)
    {
        const QString picture =
            testkit::QrPicture::save(testkit::QrPicture::photographed(code), mFolder.path(), "code.png");
        // The factory runs later, when a scan starts, so it holds its own copy of the path. The
        // picture lies in the fixture's folder, which lives as long as the test.
        DeviceServices::setCodeScannerFactory([picture] {
            return std::make_unique<platform::CodeScanner>(
                std::make_unique<platform::PictureFrameSource>(QStringList{picture}, 20));
        });
    }

    ScannerResults& scanner() { return main->dispatch().scanner(); }

    // Whether the last call of the method carried the text anywhere in its data.
    bool lastCallCarries(const QString& service, const QString& method, const QString& text) const
    {
        // Only the latest call counts. The text is looked for in the JSON form, where quotes and
        // backslashes are escaped, so it works for codes without them.
        const QList<demo::LoggedRequest> logged = server.log().of(service, method);
        return !logged.isEmpty() && QJsonDocument(logged.last().data).toJson().contains(text.toUtf8());
    }

    // The guest picks the restaurant on the receiving-type choice and the camera reads the table.
    void scanTable(const QString& code)
    {
        // The camera has to be ready before the event, which starts the scan at once: the count is
        // already 1 on the next check.
        cameraSees(code);
        send({{"screen", Screens::DELIVERY},
              {"operation", Operations::APPLY},
              {"deliveryObject", QVariantMap{{"id", "4"}, {"name", "Restaurant"}}}});
        // A failed assert leaves only this helper; the test that called it runs on.
        ASSERT_EQ(scanner().scans(), 1);
        ASSERT_TRUE(testkit::waitUntil([this] { return scanner().scans() == 0; }, WAIT_MS))
            << "the scanner goes once it has read its code";
        // The code is kept as it was read, even when no account is found for it.
        EXPECT_EQ(User::orderFromRestaurantData(), code);
    }

private:
    QTemporaryDir mFolder;
};

} // namespace

TEST_F(ScannerResultsTest, WithTheKindChosenAtStartTheTableCodeNamesTheAccount)
{
    startAtMain("test.delivery");
    ASSERT_EQ(Place::ownerInfo().id, "1501");
    open(Screens::DELIVERY);

    // There is no part a here, so the account becomes b=1, which does not exist.
    scanTable("x?b=1");
    EXPECT_EQ(toastTexts(), QStringList{ScannerResults::NO_SUCH_ACCOUNT});
    // Here the part a is present but empty, so there is no account to look for and the message is
    // a different one.
    scanTable("x?b=1&a");
    EXPECT_EQ(toastTexts().last(), ScannerResults::CANT_GET_ACCOUNT);
    // Neither failed code may change the account or move the guest to another screen.
    EXPECT_EQ(Place::ownerInfo().id, "1501");
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::DELIVERY}));

    // The code names account 1502 in its part a and the b before it is ignored. The app then
    // switches owner, stores the delivery kind 4 that was picked, and loads the new account's
    // archive.
    scanTable("https://t.example/table?b=1&a=1502");
    EXPECT_EQ(Place::ownerInfo().id, "1502");
    EXPECT_EQ(User::delivery().value("id"), "4");
    ASSERT_TRUE(
        testkit::waitUntil([this] { return fetched().filter("menus/north.zip").size() == 1; }, WAIT_MS))
        << "the account's own menu data is loaded";
}

TEST_F(ScannerResultsTest, OtherwiseTheTableCodeGoesWithTheCheckAndAPointsCodeAddsPoints)
{
    startAtMain();
    signIn();
    open(Screens::DELIVERY);
    // In this start the code is not read as an account; it travels unchanged with the check.
    scanTable("table=12");
    ASSERT_TRUE(waitForCall("OrderController/CreateCheck"));
    EXPECT_TRUE(lastCallCarries("OrderController", "CreateCheck", "table=12")) << "the table code goes along";

    // The new code has to be set before the second scan, because the earlier factory still shows
    // the table code.
    cameraSees("PROMO-305");
    send({{"screen", Screens::MAIN}, {"operation", Operations::QR_SCAN}});
    ASSERT_TRUE(waitForCall("LoyaltyController/CreateTransactionForPromocode"));
    EXPECT_TRUE(lastCallCarries("LoyaltyController", "CreateTransactionForPromocode", "PROMO-305"));
    EXPECT_TRUE(testkit::waitUntil([this] { return scanner().scans() == 0; }, WAIT_MS));
}

TEST_F(ScannerResultsTest, WithoutTheCameraTheGuestIsToldOnceAndTheScanEnds)
{
    startAtMain();
    // Both the standing permission and the guest's answer to a request are set to no, so neither
    // way gives the camera.
    SimulatedPermissionChecker::setSystemStatus(Permission::Camera, platform::PermissionStatus::Denied);
    SimulatedPermissionChecker::setGuestAnswer(Permission::Camera, false);
    send({{"screen", Screens::MAIN}, {"operation", Operations::QR_SCAN}});
    ASSERT_TRUE(testkit::waitUntil([this] { return !alertTitles().isEmpty(); }, WAIT_MS));
    EXPECT_EQ(alertTitles(),
              QStringList{common::LocaleManager::getTranslate("alert_title_camera_not_enabled")});
    EXPECT_TRUE(testkit::waitUntil([this] { return scanner().scans() == 0; }, WAIT_MS));
    // Counted after the scan has ended, so that a second alert raised on the way out would show.
    EXPECT_EQ(alertTitles().size(), 1);
}

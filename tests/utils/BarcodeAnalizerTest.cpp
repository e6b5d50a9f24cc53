/*
 * Runs BarcodeAnalizer against a picture of a QR code and simulated camera permissions, and checks
 * the reports it sends as CustomEvent maps. The fixture replaces the scanner factory, collects the
 * reports in order and offers a wait that keeps the event loop running. The tests follow a scan
 * from start() through the permission step to a read code, a cancel, a stop or a reason why
 * scanning is impossible.
 */
#include "utils/BarcodeAnalizer.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/PictureFrameSource.h"
#include "platform/device/SimulatedPermissionChecker.h"
#include "support/QrPicture.h"
#include "support/Wait.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using app::BarcodeAnalizer;
using platform::DeviceServices;
using platform::Permission;
using platform::PermissionStatus;
using platform::SimulatedPermissionChecker;

namespace {

// The analyzer hands this map back unchanged with the read code, so the receiver can tell which
// request it answers.
const QVariantMap REQUEST{{"screen", "mainScreen"}, {"operation", "QR_SCAN"}};

class BarcodeAnalizerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The simulated permissions, the locale and the scanner factory are static state shared
        // between tests, so they are set up here and put back in TearDown.
        SimulatedPermissionChecker::resetSystem();
        common::LocaleManager::setLocale("en_US");
        common::LocaleManager::addVocabulary("en_US", {{"camera_button_cancel", "CANCEL"}});
        const QString code = testkit::QrPicture::save(testkit::QrPicture::photographed("table=12&a=305"),
                                                      folder.path(), "code.png");
        // The factory stands in for the camera with a frame source that shows the saved picture.
        // It captures the path by value, and the picture lasts as long as the fixture's temporary
        // folder.
        DeviceServices::setCodeScannerFactory([code] {
            return std::make_unique<platform::CodeScanner>(
                std::make_unique<platform::PictureFrameSource>(QStringList{code}, 20));
        });
        analizer.addEventListener(common::CustomEvent::EVENT, &context,
                                  [this](platform::Event& event) { reports.append(event.data().toMap()); });
    }

    void TearDown() override
    {
        DeviceServices::reset();
        SimulatedPermissionChecker::resetSystem();
        common::LocaleManager::reset();
    }

    bool waitForReports(qsizetype count)
    {
        // Processes events while waiting, which the scan needs to make progress. It accepts more
        // reports than asked for and gives false at the time limit.
        return QTest::qWaitFor([&] { return reports.size() >= count; }, testkit::WAIT_LIMIT_MS);
    }

    static QVariantMap state(const QString& value) { return {{"state", value}}; }
    static QVariantMap destroy() { return {{"operation", "DESTROY"}}; }

    QTemporaryDir folder;
    QObject context;
    BarcodeAnalizer analizer;
    QList<QVariantMap> reports;
};

} // namespace

TEST_F(BarcodeAnalizerTest, ReadCodeComesWithTheRequestAndStopEndsTheScan)
{
    analizer.start(REQUEST);
    // Nothing is reported inside start() when the permission is already granted; the code arrives
    // later through the event loop.
    EXPECT_TRUE(reports.isEmpty());
    ASSERT_NE(analizer.scanner(), nullptr);
    EXPECT_EQ(analizer.scanner()->view()->cancelButton()->text(), "CANCEL");

    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(reports[0],
              QVariantMap({{"operation", "APPLY"}, {"value", "table=12&a=305"}, {"request", REQUEST}}));

    analizer.stop();
    // stop() reports DESTROY and releases the scanner before it returns, so no wait is needed.
    EXPECT_EQ(reports, QList({reports[0], destroy()}));
    EXPECT_EQ(analizer.scanner(), nullptr);
}

TEST_F(BarcodeAnalizerTest, WithoutARequestTheReadCodeCarriesANullOne)
{
    analizer.start();
    ASSERT_TRUE(waitForReports(1));
    // Reading a missing key also gives a null QVariant, so the presence of the key is checked
    // separately.
    EXPECT_TRUE(reports[0].contains("request"));
    EXPECT_TRUE(reports[0]["request"].isNull());
}

TEST_F(BarcodeAnalizerTest, CancelButtonEndsTheScanWithDestroy)
{
    analizer.start(REQUEST);
    ASSERT_NE(analizer.scanner(), nullptr);
    QTest::mouseClick(analizer.scanner()->view()->cancelButton(), Qt::LeftButton);
    ASSERT_FALSE(reports.isEmpty());
    // DESTROY being the first report shows that the cancel came before any code was read.
    EXPECT_EQ(reports.first(), destroy());
    EXPECT_EQ(analizer.scanner(), nullptr);
}

TEST_F(BarcodeAnalizerTest, FirstScanAsksForTheCameraAndGoesOnAfterTheGrant)
{
    SimulatedPermissionChecker::setSystemStatus(Permission::Camera, PermissionStatus::NotDetermined);
    analizer.start(REQUEST);
    // While the permission is undecided, start() reports "checking" at once and creates no
    // scanner; that waits for the guest's answer.
    EXPECT_EQ(reports, QList({state("checking")}));
    EXPECT_EQ(analizer.scanner(), nullptr);

    ASSERT_TRUE(waitForReports(2));
    EXPECT_EQ(reports[1]["operation"], "APPLY");
    EXPECT_EQ(reports[1]["request"], REQUEST);
    EXPECT_EQ(SimulatedPermissionChecker::requestsShown(Permission::Camera), 1);
}

TEST_F(BarcodeAnalizerTest, WhyNoScanIsPossible)
{
    struct Case
    {
        const char* name;
        PermissionStatus status;
        bool guestGrants;
        bool camera;
        QList<QVariantMap> expected;
    };
    // Refused and undecided permissions report "checking" before the result. A permission error,
    // or a granted permission without a camera, goes straight to "notSupported".
    const Case cases[] = {
        {"refused", PermissionStatus::Denied, false, true, {state("checking"), state("notEnabled")}},
        {"permission error", PermissionStatus::Error, true, true, {state("notSupported")}},
        {"no camera", PermissionStatus::Granted, true, false, {state("notSupported")}},
        {"granted, no camera",
         PermissionStatus::NotDetermined,
         true,
         false,
         {state("checking"), state("notSupported")}},
    };
    for (const Case& c : cases) {
        SimulatedPermissionChecker::resetSystem();
        SimulatedPermissionChecker::setSystemStatus(Permission::Camera, c.status);
        SimulatedPermissionChecker::setGuestAnswer(Permission::Camera, c.guestGrants);
        // A scanner with a null frame source plays the missing camera. The replaced factory stays
        // for the following rows, so rows with a camera have to come first.
        if (!c.camera)
            DeviceServices::setCodeScannerFactory(
                [] { return std::make_unique<platform::CodeScanner>(nullptr); });
        reports.clear();
        // Each row gets its own analyzer, while the report list is shared and therefore cleared
        // first.
        BarcodeAnalizer scan;
        scan.addEventListener(common::CustomEvent::EVENT, &context,
                              [this](platform::Event& event) { reports.append(event.data().toMap()); });
        scan.start(REQUEST);
        EXPECT_TRUE(waitForReports(c.expected.size())) << c.name;
        EXPECT_EQ(reports, c.expected) << c.name;
        EXPECT_EQ(scan.scanner(), nullptr) << c.name;
    }
}

TEST_F(BarcodeAnalizerTest, StopWithoutAScannerStillReportsDestroy)
{
    // Without a scan there is nothing to release, yet the listener still gets its closing report.
    analizer.stop();
    EXPECT_EQ(reports, QList({destroy()}));
}

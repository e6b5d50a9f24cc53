/*
 * Checks OrderReviewPopup: star answers, a comment with a length limit, and one photo taken
 * through a replaced camera. The fixture poses as a phone and installs the camera double before a
 * pop-up opens, and resets the device services and permissions afterwards. Photo tests either
 * script outcomes before tapping the add button or leave the capture open and settle it later.
 * What the pop-up holds is read through review() and photo(), what it reports through the kit's
 * events and toasts.
 */
#include "controls/popups/OrderReviewPopup.h"

#include "../ShellScreenKit.h"
#include "common/controls/Area.h"
#include "common/controls/extended/ExtTextArea.h"
#include "common/utils/Device.h"
#include "controls/components/RatingBar.h"
#include "controls/fragments/OrderReviewFragment.h"
#include "controls/fragments/OrderReviewImageFragment.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/SimulatedPermissionChecker.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/NativeTextAreaEditor.h"
#include "support/CameraCaptureDouble.h"
#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/TouchInput.h"

#include <QJsonArray>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using app::OrderReviewPopup;
using platform::Permission;
using platform::PermissionStatus;
using platform::SimulatedPermissionChecker;
using testkit::CameraCaptureDouble;
using Outcome = testkit::CameraCaptureDouble::Outcome;

// The picture is filled, so it is a valid image of a known size; the failure case uses a null
// QImage instead.
QImage pictureOf(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture;
}

class OrderReviewPopupTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The pop-up offers the camera only on a phone, so a phone is the default and the one
        // table test that needs another platform sets it itself.
        asPhone();
        CameraCaptureDouble::install();
    }
    void TearDown() override
    {
        platform::DeviceServices::reset();
        SimulatedPermissionChecker::resetSystem();
    }

    static void asPhone(const QString& code = QStringLiteral("and"))
    {
        // Everything but the platform code keeps its default.
        platform::DeviceInfo phone;
        phone.platformCode = code;
        common::Device::setPlatform(phone);
    }

    OrderReviewPopup* open(const QString& orderId = QStringLiteral("123"))
    {
        popup = new OrderReviewPopup(orderId);
        kit.hear(popup);
        clock.advance(0.3);
        kit.stage.validate();
        return popup;
    }

    // A touch at that fraction of a row's star strip.
    void touchStars(int row, qreal fraction)
    {
        app::RatingBar* stars = popup->row(row)->stars();
        // The point is taken in the middle of the strip's height and mapped to the scene, so the
        // touch passes through normal hit testing and does not set the value directly.
        testkit::tapAt(kit.stage.stage(),
                       stars->mapToScene(QPointF(stars->width() * fraction, stars->height() / 2)));
        kit.stage.validate();
    }

    void act(platform::DisplayObject* object)
    {
        testkit::tap(object);
        kit.stage.validate();
    }
    // Takes the photo through the add button and lets the camera deliver it.
    void takePhoto(const QList<Outcome>& outcomes)
    {
        // The outcomes must be queued before the tap that starts the capture; the events processed
        // afterwards deliver them to the pop-up.
        CameraCaptureDouble::script(outcomes);
        act(popup->addButton());
        QCoreApplication::processEvents();
        kit.stage.validate();
    }
    // Both conditions matter: the photo takes the place of the add button, so they must not be
    // visible together.
    bool photoShows() const { return popup->photoView()->isVisible() && !popup->addButton()->isVisible(); }

    testkit::HandClock clock;
    ShellScreenKit kit;
    QPointer<OrderReviewPopup> popup;
};

TEST_F(OrderReviewPopupTest, StarsFollowTheTouchInFifthsAndTheAnswersKeepTheRowOrder)
{
    open();
    EXPECT_TRUE(popup->titleLabel()->text().contains("123")) << popup->titleLabel()->text().toStdString();
    // A row that has not been touched answers 0, which no touch can produce.
    EXPECT_EQ(popup->review(),
              (QJsonObject{{"order", "123"}, {"answers", QJsonArray{0, 0, 0}}, {"comment", ""}}));

    const struct
    {
        qreal at;
        int stars;
    } table[] = {{0.19, 1}, {0.22, 2}, {0.5, 3}, {0.79, 4}, {0.82, 5}, {0, 1}};
    // The stars are the fraction times five, rounded up, and at least 1: 0.19 gives 0.95 and so 1,
    // 0.22 gives 1.1 and so 2, 0.82 gives 4.1 and so 5. The left edge, 0, still counts as 1.
    for (const auto& c : table) {
        SCOPED_TRACE(c.at);
        touchStars(1, c.at);
        EXPECT_EQ(popup->row(1)->value(), c.stars);
    }
    touchStars(0, 0.9);
    touchStars(2, 0.3);
    // Row 0 was touched at 0.9, 4.5 rounded up to 5; row 1 keeps the 1 of the last table entry;
    // row 2 at 0.3 gives 1.5 and so 2.
    EXPECT_EQ(popup->review().value("answers").toArray(), (QJsonArray{5, 1, 2}));
    EXPECT_EQ(popup->row(0)->titleLabel()->text(), "Food");
}

TEST_F(OrderReviewPopupTest, TheCounterShowsTheCommentsLengthAgainstItsLimit)
{
    open();
    EXPECT_EQ(popup->counterLabel()->text(), "0 from 1000");
    // Keys are sent to the inner text editor, so the counter is tested with typing and not only
    // with setText().
    QPlainTextEdit* editor = popup->comment()->inner()->textAreaEditor()->plainTextEdit();
    QTest::keyClicks(editor, "Warm and quick");
    kit.stage.validate();
    EXPECT_EQ(popup->counterLabel()->text(), "14 from 1000");
    EXPECT_EQ(popup->review().value("comment"), "Warm and quick");
    // Text set by code is held to the limit as well: 1200 characters leave 1000.
    popup->comment()->setText(QString(1200, u'a'));
    kit.stage.validate();
    EXPECT_EQ(popup->comment()->length(), 1000) << "input stops at the limit";
}

TEST_F(OrderReviewPopupTest, APhotoIsFittedShownInPlaceOfTheAddButtonAndRemoved)
{
    open();
    EXPECT_FALSE(photoShows());
    takePhoto({Outcome::taken(pictureOf(4000, 3000))});
    // The long side is held to 960 and the short side to 720 with the proportions kept: 4000 x
    // 3000 shrinks by 0.24 to 960 x 720. The upright picture below gives 720 x 960, and a square
    // one ends at 720 x 720.
    EXPECT_EQ(popup->photo().size(), QSize(960, 720));
    EXPECT_TRUE(photoShows());
    EXPECT_TRUE(popup->photoView()->hasPhoto());
    touchStars(0, 0.9);
    touchStars(1, 0.7);
    clock.advance(0.5);
    kit.stage.savePng("order-review-popup");

    act(popup->photoView()->closeButton());
    EXPECT_FALSE(photoShows());
    EXPECT_FALSE(popup->photoView()->hasPhoto());
    // Cancel and camera errors change nothing.
    takePhoto({Outcome::cancel()});
    takePhoto({Outcome::error()});
    EXPECT_TRUE(popup->photo().isNull());
    // Giving up or failing at the camera stays silent; only a delivered picture that cannot be
    // used brings a toast.
    EXPECT_TRUE(kit.toasts().isEmpty());
    // The successful, the cancelled and the failed capture each count.
    EXPECT_EQ(CameraCaptureDouble::captures(), 3);

    takePhoto({Outcome::taken(pictureOf(3000, 4000))});
    EXPECT_EQ(popup->photo().size(), QSize(720, 960));
    act(popup->photoView()->closeButton());
    // A picture that cannot be used leaves none.
    takePhoto({Outcome::taken(QImage())});
    EXPECT_TRUE(popup->photo().isNull());
    EXPECT_FALSE(photoShows());
    EXPECT_EQ(kit.toasts(), QStringList{"Couldn't get the photo"});
}

TEST_F(OrderReviewPopupTest, APictureDeliveredLateStillBecomesThePhotoUnlessThePopupHasGone)
{
    open();
    act(popup->addButton());
    // Nothing was scripted, so the capture stays open until settle() ends it.
    EXPECT_EQ(CameraCaptureDouble::openCount(), 1);
    ASSERT_TRUE(CameraCaptureDouble::settle(Outcome::taken(pictureOf(1000, 1000))));
    kit.stage.validate();
    EXPECT_EQ(popup->photo().size(), QSize(720, 720));

    act(popup->photoView()->closeButton());
    act(popup->addButton());
    popup->hide();
    clock.advance(0.4);
    EXPECT_TRUE(popup.isNull() || popup->isDisposed());
    // settle() returns false when no capture is waiting: closing the pop-up has ended it, so a
    // late picture has nowhere to go.
    EXPECT_FALSE(CameraCaptureDouble::settle(Outcome::taken(pictureOf(10, 10))))
        << "the capture ended with the pop-up";
}

TEST_F(OrderReviewPopupTest, TheCameraNeedsAPhoneACameraAndThePermission)
{
    const QString notSupported = "The camera isn't supported on this device";
    const QString noPermission = "No camera access. Allow it in Settings";
    // Each case sets the platform, whether a camera exists, the permission the system holds and
    // the answer a guest would give if asked. Only a phone with a camera and a permission granted
    // before or on request starts a capture.
    const struct
    {
        const char* name;
        const char* platform;
        bool camera;
        PermissionStatus status;
        bool grants;
        QStringList toasts;
        int captures;
    } table[] = {
        {"desktop", "", true, PermissionStatus::Granted, true, {notSupported}, 0},
        {"no camera", "ios", false, PermissionStatus::Granted, true, {notSupported}, 0},
        {"granted", "and", true, PermissionStatus::Granted, true, {}, 1},
        {"asked and granted", "and", true, PermissionStatus::NotDetermined, true, {}, 1},
        {"refused", "ios", true, PermissionStatus::Denied, false, {noPermission}, 0},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        asPhone(c.platform);
        // Installing again also starts the capture count afresh; otherwise the second granted case
        // would read 2 and not 1.
        CameraCaptureDouble::install(c.camera);
        SimulatedPermissionChecker::resetSystem();
        SimulatedPermissionChecker::setSystemStatus(Permission::Camera, c.status);
        SimulatedPermissionChecker::setGuestAnswer(Permission::Camera, c.grants);
        open();
        act(popup->addButton());
        // Pending events run before the checks, so an answer that comes through the event loop is
        // counted.
        QCoreApplication::processEvents();
        kit.stage.validate();
        EXPECT_EQ(kit.toasts(), c.toasts);
        EXPECT_EQ(CameraCaptureDouble::captures(), c.captures);
        popup->dispose();
        // Gives the toast time to go, so that the next case sees only its own.
        clock.advance(5);
    }
}

TEST_F(OrderReviewPopupTest, CancelAndTheBackKeyCloseItAndReportOnce)
{
    open();
    act(popup->buttons()->buttonAt(0));
    clock.advance(0.4);
    EXPECT_TRUE(popup.isNull() || popup->isDisposed());
    // Button 0 cancels. One DESTROY is expected, with no other operation before it, and the back
    // key must lead to the same result.
    EXPECT_EQ(kit.operations(), QStringList{"DESTROY"});
    EXPECT_EQ(kit.events.first().value("screen"), "orderReviewPopup");

    kit.events.clear();
    open();
    EXPECT_TRUE(testkit::pressBack(kit.stage.stage()));
    clock.advance(0.4);
    EXPECT_TRUE(popup.isNull() || popup->isDisposed());
    EXPECT_EQ(kit.operations(), QStringList{"DESTROY"});
}

} // namespace

/*
 * Runs an alert through opening, closing and layout on an offscreen stage, with a hand clock
 * deciding how far each fade has come. The fixture opens the popup and collects the data of its
 * CustomEvent::EVENT events. The tests tap a button, press back or call hide(), advance the clock
 * and compare the collected operations with what the popup manager still holds. A press reports
 * its own operation at once, while a close without a press reports DESTROY when the fade is over.
 */
#include "common/controls/popups/AlertPopup.h"
#include "common/events/CustomEvent.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/Quad.h"

#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/OffscreenStage.h"
#include "support/Pictures.h"
#include "support/PopupTestTheme.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using common::AlertPopup;
using platform::PopUpManager;
using testkit::OffscreenStage;

namespace {

// Looks at direct children and keeps their order, so an index into the result is the position
// among children of that type. Subclasses of T match too, and no match gives an empty list.
template <class T> QList<T*> childrenOf(const platform::DisplayObject* parent)
{
    QList<T*> found;
    for (platform::DisplayObject* child : parent->rawChildren())
        if (auto* typed = qobject_cast<T*>(child))
            found << typed;
    return found;
}

// An alert on a phone stage under the test theme, and what it reported.
struct Alert
{
    explicit Alert(const QList<AlertPopup::Button>& buttons, const platform::Texture& icon = {})
    {
        screen.add(new platform::Quad(360, 640, 0xeeeeee));
        request = common::RequestModel::create("OrderController", "CreateOrder", {}, true);
        alert = new AlertPopup(new platform::Quad(1, 1, 0xffffff), "Сеть недоступна", icon,
                               "Проверьте подключение к интернету и повторите попытку.", buttons, request);
        // The listener is attached after the constructor has returned, so events sent during
        // construction would not be recorded. It captures the fixture by address, so an Alert must
        // stay where it was built while its popup can still send events.
        alert->addEventListener(common::CustomEvent::EVENT, alert,
                                [this](platform::Event& event) { reports << event.data().toMap(); });
        screen.validate();
    }
    // Gives null, not an out-of-range access, when the alert has no button row.
    platform::ButtonGroup* row() const { return childrenOf<platform::ButtonGroup>(alert).value(0); }
    QStringList operations() const
    {
        QStringList names;
        for (const auto& report : reports)
            names << report.value("operation").toString();
        return names;
    }

    // Members are built in this order and destroyed in reverse. The clock and the theme therefore
    // exist before the stage and outlive it.
    testkit::HandClock clock;
    testkit::PopupTestTheme theme;
    OffscreenStage screen;
    common::RequestPtr request;
    // Turns null when the popup is deleted, which lets a test ask about the alert after it has
    // closed.
    QPointer<AlertPopup> alert;
    QList<QVariantMap> reports;
};

// The tests pick buttons by index: 0 is the one with DESTROY, 1 the one with REPEAT.
const QList<AlertPopup::Button> REPEAT_OR_CANCEL{{"Отмена", "DESTROY"}, {"Повторить", "REPEAT"}};

} // namespace

struct ButtonStyles
{
    int count;
    QStringList styles;
};

class AlertButtons : public ::testing::TestWithParam<ButtonStyles>
{
};

// With a count of 2 the alert gets B0/OP0 and B1/OP1, and the styles read back must be gray, then
// primary. Labels are checked in the same loop, so a row that reordered its buttons would fail as
// well.
TEST_P(AlertButtons, OnlyTheLastButtonIsPrimary)
{
    QList<AlertPopup::Button> buttons;
    for (int i = 0; i < GetParam().count; ++i)
        buttons.append({QString("B%1").arg(i), QString("OP%1").arg(i)});
    Alert alert(buttons);
    // Stops the test on a wrong count, before the buttons are compared one by one.
    ASSERT_EQ(alert.row()->numButtons(), GetParam().count);
    QStringList styles;
    for (int i = 0; i < alert.row()->numButtons(); ++i) {
        EXPECT_EQ(alert.row()->buttonAt(i)->label(), QString("B%1").arg(i));
        // Reads the style name added last; earlier names on the button do not matter here.
        styles << alert.row()->buttonAt(i)->styleNames().last();
    }
    EXPECT_EQ(styles, GetParam().styles);
}

INSTANTIATE_TEST_SUITE_P(Counts, AlertButtons,
                         ::testing::Values(ButtonStyles{1, {"style-button-alert-primary"}},
                                           ButtonStyles{
                                               2, {"style-button-alert-gray", "style-button-alert-primary"}},
                                           ButtonStyles{3,
                                                        {"style-button-alert-gray", "style-button-alert-gray",
                                                         "style-button-alert-primary"}}));

TEST(AlertPopup, APressReportsItsOperationOnceWithTheRequest)
{
    Alert alert(REPEAT_OR_CANCEL);
    // The opening fade is over after 0.3 seconds; the back key test sees full alpha at the same
    // moment.
    alert.clock.advance(0.3);
    testkit::tap(alert.row()->buttonAt(1));
    ASSERT_EQ(alert.operations(), QStringList{"REPEAT"}) << "at the moment of the press";
    EXPECT_EQ(alert.reports.first().value("screen"), "alertPopup");
    EXPECT_EQ(alert.reports.first().value("request").value<common::RequestPtr>(), alert.request);
    // This tap lands while the alert is already fading out. The other button must stay silent, or
    // DESTROY would follow REPEAT in the reports.
    testkit::tap(alert.row()->buttonAt(0));
    alert.clock.advance(0.35);
    EXPECT_EQ(alert.operations(), QStringList{"REPEAT"}) << "no second press, no DESTROY after the fade";
    // The popup may be either deleted or just disposed by now. The null check has to come first,
    // as the second half dereferences the pointer.
    EXPECT_TRUE(alert.alert.isNull() || alert.alert->isDisposed());
    EXPECT_EQ(PopUpManager::current()->popUpCount(), 0);
}

TEST(AlertPopup, TheBackKeyClosesItAndDestroyIsReportedAfterTheFade)
{
    Alert alert(REPEAT_OR_CANCEL);
    alert.clock.advance(0.3);
    platform::DisplayObject* veil = PopUpManager::current()->overlayOf(alert.alert);
    ASSERT_NE(veil, nullptr);
    EXPECT_NEAR(veil->alpha(), 0.4, 1e-6);
    EXPECT_EQ(alert.alert->alpha(), 1);

    EXPECT_TRUE(testkit::pressBack(alert.screen.stage()));
    // The two steps bracket the end of the fade: at 0.28 seconds the alert is still a popup and
    // has reported nothing, at 0.32 it is gone and DESTROY has arrived.
    alert.clock.advance(0.28);
    EXPECT_TRUE(alert.reports.isEmpty());
    EXPECT_TRUE(PopUpManager::current()->isPopUp(alert.alert));
    alert.clock.advance(0.04);
    ASSERT_EQ(alert.operations(), QStringList{"DESTROY"});
    EXPECT_EQ(alert.reports.first().value("request").value<common::RequestPtr>(), alert.request);
    EXPECT_EQ(alert.reports.first().value("screen"), "alertPopup");
    EXPECT_EQ(PopUpManager::current()->popUpCount(), 0) << "gone with its veil";
}

TEST(AlertPopup, HideTwiceStillClosesAndReportsOnce)
{
    Alert alert(REPEAT_OR_CANCEL);
    alert.alert->hide();
    alert.clock.advance(0.15);
    const qreal halfway = alert.alert->alpha();
    // A second hide() in mid-fade must not start over. If it set the alpha back to 1, the value
    // read 0.02 seconds later would lie above halfway.
    alert.alert->hide();
    alert.clock.advance(0.02);
    EXPECT_LE(alert.alert->alpha(), halfway) << "the fade goes on from where it is";
    alert.clock.advance(0.4);
    EXPECT_EQ(alert.operations(), QStringList{"DESTROY"});
    // Hiding an alert that has already closed must not add a second DESTROY.
    alert.alert->hide();
    alert.clock.advance(0.4);
    EXPECT_EQ(alert.operations(), QStringList{"DESTROY"});
}

TEST(AlertPopup, LaysOutTitleTextAndButtonsOrThePictureInTheTitlesPlace)
{
    Alert withTitle(REPEAT_OR_CANCEL);
    withTitle.clock.advance(0.3);
    AlertPopup* alert = withTitle.alert;
    const auto labels = childrenOf<platform::Label>(alert);
    // The alert keeps 24 units free on either side: 360 - 48 = 312 wide, hence x = 24. Inside, the
    // title starts at 24, and gaps of 16 separate title, text and button row. The row spans the
    // full 312 and has no padding below it.
    EXPECT_EQ(alert->width(), 360 - 48);
    EXPECT_EQ(alert->x(), 24) << "centred";
    const QRectF title = labels.at(0)->bounds(), text = labels.at(1)->bounds(),
                 row = withTitle.row()->bounds();
    EXPECT_EQ(title.top(), 24);
    EXPECT_EQ(title.left(), 24);
    EXPECT_EQ(title.right(), alert->width() - 24);
    EXPECT_EQ(text.top(), title.bottom() + 16);
    EXPECT_EQ(row.top(), text.bottom() + 16);
    EXPECT_EQ(row.width(), alert->width());
    EXPECT_EQ(alert->height(), row.bottom()) << "the row ends the alert";
    // The picture is written for a person to look at; no expectation depends on it.
    const QString path = withTitle.screen.savePng("alert-two-buttons");
    std::fprintf(stderr, "frame: %s\n", qPrintable(path));
    // This fixture lives until the end of the test, so its alert is closed before the second one
    // opens.
    alert->hide();
    withTitle.clock.advance(0.4);

    Alert withIcon(REPEAT_OR_CANCEL, testkit::solidTexture(Qt::red, QSize(96, 96)));
    AlertPopup* pictured = withIcon.alert;
    // The hidden title remains a child, so the text label still has index 1.
    const auto parts = childrenOf<platform::Label>(pictured);
    const auto* icon = childrenOf<platform::Image>(pictured).value(1);
    EXPECT_FALSE(parts.at(0)->isVisible()) << "the title gives way to the picture";
    EXPECT_EQ(pictured->title(), "Сеть недоступна") << "and is still known";
    // The picture is centred at 48 by 48, though its texture is 96 by 96: (312 - 48) / 2 = 132
    // from the left, and 24 from the top like the title.
    EXPECT_EQ(icon->bounds(), QRectF((pictured->width() - 48) / 2, 24, 48, 48));
    EXPECT_EQ(parts.at(1)->bounds().top(), icon->bounds().bottom() + 16);
}

/*
 * Checks which popup, if any, a back press closes when toasts, alerts, the busy loader and a start
 * notice are open in various orders. Each table row opens its popups, presses back once and
 * compares what the manager still lists, and whether the screen's own back handler ran. A separate
 * test presses back again while an alert is still fading.
 */
#include "common/controls/ClBusyLoader.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "platform/toolkit/DeviceKeyHandlers.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/Quad.h"

#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/OffscreenStage.h"
#include "support/PopupTestTheme.h"

#include <gtest/gtest.h>

using namespace common;
using platform::PopUpManager;

namespace {

// Stands for the start notices: modal over the default overlay, covering the stage, and
// keeping itself open on the back key.
class StartNotice : public BasePopup
{
    Q_OBJECT
public:
    StartNotice() : BasePopup("startNotifications")
    {
        setSize(360, 640);
        open(true, false);
    }

protected:
    // Has nothing to build, so it just marks itself as built.
    void initialize() override { setBuilt(); }
    // The empty override is what keeps the notice open: the press ends here without a close.
    void backKeyWhenTopLevel() override {}
};

struct BackCase
{
    // Becomes part of the generated test name, so it must be unique and consist of letters, digits
    // or underscores.
    const char* name;
    // Opened in this order: toast, alert, busy, notice.
    QStringList opened;
    // Still open after one back press, and whether the active screen heard it.
    QStringList open;
    bool screenHeardIt;
};

} // namespace

class BackKey : public ::testing::TestWithParam<BackCase>
{
};

TEST_P(BackKey, GoesToThePopUpsByOneRule)
{
    const BackCase& row = GetParam();
    testkit::HandClock clock;
    testkit::PopupTestTheme theme;
    testkit::OffscreenStage screen;
    auto* active = screen.add(new platform::Quad(360, 640, 0xeeeeee));
    bool screenHeard = false;
    (new platform::DeviceKeyHandlers(active))->setBackHandler([&screenHeard] { screenHeard = true; });
    // Lives on the stack, unlike the popups made with new below, and is declared after the stage,
    // so it is destroyed before it.
    ClBusyLoader busy;

    // Maps each popup to its label in the table. The pointers serve as keys and are not
    // dereferenced, so entries for popups that have closed do no harm.
    QHash<platform::DisplayObject*, QString> names;
    int alerts = 0;
    for (const QString& kind : row.opened) {
        platform::DisplayObject* popUp = nullptr;
        if (kind == "toast") {
            popUp = new Toast("Добавлено в корзину");
        } else if (kind == "alert") {
            popUp = new AlertPopup(new platform::Quad, "Ошибка", {}, "Повторите", {{"OK", "DESTROY"}});
        } else if (kind == "busy") {
            busy.request(RequestModel::create("OrderController", "CreateOrder", {}, true));
            popUp = &busy;
        } else if (kind == "notice") {
            popUp = new StartNotice;
        }
        // Alerts are numbered in opening order, so a row with two can tell which one survived:
        // "alert1" is the older.
        names.insert(popUp, kind == "alert" ? QString("alert%1").arg(++alerts) : kind);
    }
    // Lets the opening animations finish before the press; the 0.4 seconds after it let a closing
    // popup fade out and leave the manager.
    clock.advance(0.3);
    testkit::pressBack(screen.stage());
    clock.advance(0.4);

    QStringList open;
    // The manager's order counts too, as the lists are compared element by element. A popup
    // missing from the map would show up as an empty name.
    for (platform::DisplayObject* popUp : PopUpManager::current()->popUps())
        open << names.value(popUp);
    EXPECT_EQ(open, row.open);
    EXPECT_EQ(screenHeard, row.screenHeardIt);
    // Takes the loader off the manager before the local object goes out of scope. Rows that never
    // opened it pass through here as well.
    PopUpManager::current()->removePopUp(&busy);
}

// The toast closes when it is alone and stays when anything else is open, even if it is on top:
// alert then toast loses the alert. The busy loader blocks what lies under it but not an alert
// opened later. The screen hears the press when nothing or just the loader is open.
INSTANTIATE_TEST_SUITE_P(
    Combinations, BackKey,
    ::testing::Values(BackCase{"nothingOpen", {}, {}, true}, BackCase{"toastAlone", {"toast"}, {}, false},
                      BackCase{"alertAlone", {"alert"}, {}, false},
                      BackCase{"toastThenAlertHidesTheAlert", {"toast", "alert"}, {"toast"}, false},
                      BackCase{"alertThenToastClosesTheAlert", {"alert", "toast"}, {"toast"}, false},
                      BackCase{"twoAlertsHideTheNewer", {"alert", "alert"}, {"alert1"}, false},
                      BackCase{"busyOverAnAlertDoesNothing", {"alert", "busy"}, {"alert1", "busy"}, false},
                      BackCase{"busyAloneLeavesItToTheScreen", {"busy"}, {"busy"}, true},
                      BackCase{"alertOverBusyClosesTheAlert", {"busy", "alert"}, {"busy"}, false},
                      BackCase{"toastUnderBusyDoesNothing", {"toast", "busy"}, {"toast", "busy"}, false},
                      BackCase{"noticeAloneStays", {"notice"}, {"notice"}, false},
                      BackCase{"noticeThenAlertHidesTheAlert", {"notice", "alert"}, {"notice"}, false},
                      BackCase{"toastOverNoticeStays", {"notice", "toast"}, {"notice", "toast"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BackKey, ASecondPressDuringTheNewerAlertsFadeChangesNothing)
{
    testkit::HandClock clock;
    testkit::PopupTestTheme theme;
    testkit::OffscreenStage screen;
    auto* older = new AlertPopup(new platform::Quad, "1", {}, "", {{"OK", "DESTROY"}});
    auto* newer = new AlertPopup(new platform::Quad, "2", {}, "", {{"OK", "DESTROY"}});
    clock.advance(0.3);
    testkit::pressBack(screen.stage());
    clock.advance(0.1);
    // Comes 0.1 seconds into the newer alert's fade. It must be spent on that alert and not pass
    // on to the older one.
    testkit::pressBack(screen.stage());
    clock.advance(0.4);
    EXPECT_EQ(PopUpManager::current()->popUps(), QList<platform::DisplayObject*>{older});
    Q_UNUSED(newer);
    // With the newer alert gone, the same key now closes the older one, so the fade has not left
    // the back key blocked.
    testkit::pressBack(screen.stage());
    clock.advance(0.4);
    EXPECT_EQ(PopUpManager::current()->popUpCount(), 0);
}

#include "BasePopupTest.moc"

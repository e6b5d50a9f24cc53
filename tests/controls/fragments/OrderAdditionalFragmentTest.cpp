/*
 * Checks that the panel of additional order fields and the order draft held by User stay in step.
 * Account settings decide which fields show, edits go straight into the draft, and a panel built
 * later is filled from it. The settings must be loaded before the panel is made.
 */
#include "controls/fragments/OrderAdditionalFragment.h"

#include "../OrderFormKit.h"
#include "common/controls/Input.h"
#include "common/controls/extended/ExtTextInput.h"
#include "data/User.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/NativeTextEditor.h"
#include "support/TouchInput.h"

#include <QLineEdit>
#include <QTest>

namespace {

using app::OrderAdditionalFragment;
using app::User;

class OrderAdditionalFragmentTest : public OrderFormTest
{
};

TEST_F(OrderAdditionalFragmentTest, AHiddenCardFieldKeepsTheStoredCard)
{
    // The card is stored before a panel that hides its field is shown, so a hidden empty input
    // writing itself back would wipe it.
    User::setDiscontCard("CARD-7");
    loadAccount({});
    auto* panel = showPanel(new OrderAdditionalFragment);
    EXPECT_FALSE(panel->cardInput()->isVisible());
    EXPECT_FALSE(panel->deafCheck()->isVisible());
    EXPECT_EQ(User::discontCard(), "CARD-7");
    panel->dispose();

    loadAccount({{"MODE_OVENLARK_CLUB_ENABLE_DISCONT_CARDS", "Y"}});
    panel = showPanel(new OrderAdditionalFragment);
    EXPECT_TRUE(panel->cardInput()->isVisible());
    EXPECT_EQ(panel->cardInput()->text(), "CARD-7");
}

TEST_F(OrderAdditionalFragmentTest, EveryChangeGoesIntoTheDraftAndALaterPanelShowsIt)
{
    loadAccount({{"MODE_OVENLARK_CLUB_DEAF_OPTION", "Y"}});
    auto* panel = showPanel(new OrderAdditionalFragment);
    QLineEdit* comment = panel->commentInput()->inner()->textEditor()->lineEdit();
    // One character more than the limit is typed, so the stored length shows that the last one was
    // refused.
    QTest::keyClicks(comment, QString(OrderAdditionalFragment::MAX_COMMENT_CHARS + 1, 'x'));
    EXPECT_EQ(User::orderComment().size(), OrderAdditionalFragment::MAX_COMMENT_CHARS);
    testkit::tap(panel->deafCheck());
    EXPECT_TRUE(User::deafMode());
    kit.stage.validate();
    kit.stage.savePng("order-additional-fragment");
    panel->dispose();

    // This panel is new and shares nothing with the disposed one but the draft in User.
    panel = showPanel(new OrderAdditionalFragment);
    EXPECT_TRUE(panel->deafCheck()->isSelected());
    EXPECT_EQ(panel->commentInput()->text(), User::orderComment());
}

} // namespace

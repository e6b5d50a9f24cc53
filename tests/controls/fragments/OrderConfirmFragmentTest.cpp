/*
 * Checks the bar that closes the order form: its texts can be set before it is on the stage or
 * changed later, and its button reports each tap.
 */
#include "controls/fragments/OrderConfirmFragment.h"

#include "../OrderFormKit.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "support/TouchInput.h"

namespace {

using app::OrderConfirmFragment;

class OrderConfirmFragmentTest : public OrderFormTest
{
};

TEST_F(OrderConfirmFragmentTest, ShowsTextsGivenBeforeItsBuildAndConfirmsEveryTap)
{
    // The texts are set before show(), so the bar has to keep them until its labels exist.
    auto* bar = new OrderConfirmFragment;
    bar->setTitle("Total");
    bar->setText("450 rub.");
    bar->setButton("ORDER");
    bar->setWidth(360);
    kit.show(bar);
    EXPECT_EQ(bar->titleLabel()->text(), "Total");
    EXPECT_EQ(bar->valueLabel()->text(), "450 rub.");
    EXPECT_EQ(bar->button()->label(), "ORDER");
    // The title must end before the value begins; equal edges are allowed.
    EXPECT_LE(bar->titleLabel()->x() + bar->titleLabel()->width(), bar->valueLabel()->x());

    testkit::tap(bar->button());
    testkit::tap(bar->button());
    EXPECT_EQ(kit.events, (QList<QVariantMap>{{{"operation", "APPLY"}}, {{"operation", "APPLY"}}}))
        << "never disabled, no screen id";
    bar->setText("900 rub.");
    EXPECT_EQ(bar->valueLabel()->text(), "900 rub.");
}

} // namespace

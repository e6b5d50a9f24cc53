/*
 * Checks that the privacy policy is requested by a tap on its link and not by taps on the texts
 * around it. The first test goes through the whole card, the second through the policy sentence
 * alone, and both read the events collected by the kit.
 */
#include "controls/fragments/OrderConfidenceFragment.h"

#include "../OrderFormKit.h"
#include "controls/fragments/PolicyCheckFragment.h"
#include "platform/toolkit/Label.h"
#include "support/TouchInput.h"

namespace {

using app::OrderConfidenceFragment;

class OrderConfidenceFragmentTest : public OrderFormTest
{
};

TEST_F(OrderConfidenceFragmentTest, OnlyTheLinkAsksForThePolicy)
{
    auto* card = showPanel(new OrderConfidenceFragment);
    EXPECT_FALSE(card->titleLabel()->text().isEmpty());
    EXPECT_FALSE(card->policy()->sentenceLabel()->text().isEmpty());
    // These taps come before the link's, while the event list is still empty, so a stray event
    // can't hide behind the right one.
    testkit::tap(card->titleLabel());
    testkit::tap(card->policy()->sentenceLabel());
    EXPECT_TRUE(kit.events.isEmpty());

    testkit::tap(card->policy()->linkLabel());
    ASSERT_EQ(kit.events.size(), 1);
    EXPECT_EQ(kit.events.first(), (QVariantMap{{"operation", "openConfidencePolicy"}})) << "no screen id";
    kit.stage.savePng("order-confidence-fragment");
}

TEST_F(OrderConfidenceFragmentTest, TheBareSentenceSendsTheSameFromItsLink)
{
    auto* policy = new app::PolicyCheckFragment(app::AppTheme::STYLE_LABEL_CAPTION);
    policy->setWidth(300);
    kit.show(policy);
    testkit::tap(policy->sentenceLabel());
    testkit::tap(policy->linkLabel());
    // Two taps but one operation: the sentence itself sent nothing.
    EXPECT_EQ(kit.operations(), QStringList{"openConfidencePolicy"});
}

} // namespace

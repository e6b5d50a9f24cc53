/*
 * Checks the text and value formatting of LoyaltyStepsInfoPopup and its creation through a
 * replaceable factory. A small subclass stands in for the drawn hint, so no stage or clock is
 * needed.
 */
#include "controls/popups/LoyaltyStepsInfoPopup.h"

#include "common/utils/managers/LocaleManager.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using app::LoyaltyStepsInfoPopup;
using common::LocaleManager;

namespace {

// The empty tween_destroyHandler() lets the hint be built as a plain object, on the stack or in a
// shared pointer.
class Hint : public LoyaltyStepsInfoPopup
{
public:
    Hint(const QString& type, double value) : LoyaltyStepsInfoPopup(type, value) {}
    void tween_destroyHandler() override {}
};

TEST(LoyaltyStepsInfoPopup, SaysWhatIsMissingOrThatAPresentWaits)
{
    LocaleManager::reset();
    LocaleManager::addVocabulary(
        "ru_RU", QJsonObject{{"POPUP_LOYALTY_STEPS_INFO_PROMPT", "Ещё [%VALUE%] руб. до подарка"},
                             {"POPUP_LOYALTY_STEPS_INFO_STEP", "Подарок ждёт в корзине"}});
    LocaleManager::setLocale("ru_RU");

    const Hint prompt(LoyaltyStepsInfoPopup::PROMPT, 199.5);
    // A fraction is written with two decimals, 199.5 as "199.50", while the whole number 20
    // further down stays "20". The same string replaces [%VALUE%], brackets included.
    EXPECT_EQ(prompt.value(), "199.50");
    EXPECT_EQ(prompt.text(), "Ещё 199.50 руб. до подарка");
    EXPECT_EQ(Hint(LoyaltyStepsInfoPopup::STEP, 0).text(), "Подарок ждёт в корзине");
}

TEST(LoyaltyStepsInfoPopup, IsMadeOnlyOnceTheToolkitDrawsIt)
{
    // Without a factory create() returns nullptr, so this has to run before setFactory().
    EXPECT_EQ(LoyaltyStepsInfoPopup::create(LoyaltyStepsInfoPopup::STEP), nullptr);
    LoyaltyStepsInfoPopup::setFactory(
        [](const QString& type, double value) { return std::make_shared<Hint>(type, value); });
    const auto hint = LoyaltyStepsInfoPopup::create(LoyaltyStepsInfoPopup::PROMPT, 20);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->value(), "20");
    // The factory is static; clearing it keeps later tests from receiving a Hint.
    LoyaltyStepsInfoPopup::setFactory(nullptr);
}

} // namespace

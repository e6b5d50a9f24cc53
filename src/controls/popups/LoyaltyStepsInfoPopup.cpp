#include "controls/popups/LoyaltyStepsInfoPopup.h"

#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/LoyaltyStepsInfoBubble.h"
#include "values/Patterns.h"

namespace app {

namespace {

LoyaltyStepsInfoPopup::Factory& factory()
{
    static LoyaltyStepsInfoPopup::Factory instance;
    return instance;
}

} // namespace

LoyaltyStepsInfoPopup::LoyaltyStepsInfoPopup(QString type, double value)
    : mType(std::move(type)), mValue(common::To::price(value))
{
}

QString LoyaltyStepsInfoPopup::text() const
{
    using common::LocaleManager;
    if (mType == PROMPT)
        return Patterns::replaceFirst(
            LocaleManager::getTranslate(QStringLiteral("POPUP_LOYALTY_STEPS_INFO_PROMPT")), Patterns::VALUE,
            mValue);
    return LocaleManager::getTranslate(QStringLiteral("POPUP_LOYALTY_STEPS_INFO_STEP"));
}

void LoyaltyStepsInfoPopup::tween_destroyHandler()
{
    if (mBubble)
        mBubble->tween_destroyHandler();
}

void LoyaltyStepsInfoPopup::hide()
{
    if (mBubble)
        mBubble->hide();
}

LoyaltyStepsInfoBubble* LoyaltyStepsInfoPopup::bubble() const
{
    return mBubble.data();
}

std::shared_ptr<LoyaltyStepsInfoPopup> LoyaltyStepsInfoPopup::shown(const QString& type, double value)
{
    std::shared_ptr<LoyaltyStepsInfoPopup> hint(new LoyaltyStepsInfoPopup(type, value));
    hint->mBubble = new LoyaltyStepsInfoBubble(hint->text());
    return hint;
}

void LoyaltyStepsInfoPopup::setFactory(Factory make)
{
    factory() = std::move(make);
}

std::shared_ptr<LoyaltyStepsInfoPopup> LoyaltyStepsInfoPopup::create(const QString& type, double value)
{
    return factory() ? factory()(type, value) : nullptr;
}

} // namespace app

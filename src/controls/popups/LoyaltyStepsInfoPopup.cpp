/*
 * Chooses the wording of a loyalty hint and passes hide and removal on to the bubble that shows
 * it. shown() creates the hint first, because the bubble needs its text().
 */
#include "controls/popups/LoyaltyStepsInfoPopup.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/LoyaltyStepsInfoBubble.h"
#include "values/Patterns.h"

namespace app {

LoyaltyStepsInfoPopup::LoyaltyStepsInfoPopup(QString type, double value)
    : LoyaltyStepHint(std::move(type), value)
{
}

QString LoyaltyStepsInfoPopup::text() const
{
    using common::LocaleManager;
    // Only PROMPT puts the value into its message; any other type gets the step message, and the
    // value is ignored.
    if (type() == PROMPT)
        return Patterns::replaceFirst(
            LocaleManager::getTranslate(QStringLiteral("POPUP_LOYALTY_STEPS_INFO_PROMPT")), Patterns::VALUE,
            value());
    return LocaleManager::getTranslate(QStringLiteral("POPUP_LOYALTY_STEPS_INFO_STEP"));
}

void LoyaltyStepsInfoPopup::tween_destroyHandler()
{
    // The QPointer turns null when the bubble is deleted, so late calls do nothing.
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
    // The hint does not own the bubble: dropping the returned pointer leaves the bubble on screen
    // until its own time is up.
    hint->mBubble = new LoyaltyStepsInfoBubble(hint->text());
    return hint;
}

} // namespace app

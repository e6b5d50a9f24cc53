/*
 * Shows an explanation above a digits-only field and converts between the field's text and a
 * number. setText refreshes both parts, so digits typed before it are replaced by the stored
 * amount, while value() reads whatever the field holds now.
 */
#include "controls/fragments/CheckLoyaltyFragment.h"

#include "common/controls/Input.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/User.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

namespace app {

CheckLoyaltyFragment::CheckLoyaltyFragment() : mText(new platform::Label), mField(new common::Input)
{
    setTitle(common::LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_LOYALTY_TITLE")));
    mText->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mText->setWordWrap(true);
    addChild(mText);
    mField->setPrompt(common::LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_LOYALTY_PROMPT")));
    mField->setRestrict(QStringLiteral("0-9"));
    mField->setMaxChars(MAX_DIGITS);
    addChild(mField);
}

void CheckLoyaltyFragment::setText(const QString& text)
{
    mText->setText(text);
    const int stored = User::orderLoyaltiesSum();
    // A stored 0 leaves the field empty instead of showing "0".
    mField->setText(stored > 0 ? QString::number(stored) : QString());
}

int CheckLoyaltyFragment::value() const
{
    // Typed input is at most 99999, which fits an int.
    return mField->text().toInt();
}

void CheckLoyaltyFragment::showError()
{
    mField->setIsError(true);
}

} // namespace app

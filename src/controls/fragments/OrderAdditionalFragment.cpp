/*
 * Builds the order's optional inputs once and refills them from User and Place on every
 * commitData. Data runs both ways: a CHANGE event writes the control's value into User, and
 * commitData reads it back into the control. Which controls are visible is decided in commitData,
 * not in build, so a changed account setting takes effect at the next commitData.
 */
#include "controls/fragments/OrderAdditionalFragment.h"

#include "common/controls/Input.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

using common::Input;
using common::LocaleManager;

OrderAdditionalFragment::OrderAdditionalFragment() : OrderPanelFragment(Assets::orderAdditionalTexture) {}

void OrderAdditionalFragment::build()
{
    mCard = new Input;
    mCard->addEventListener(platform::Event::CHANGE, this,
                            [this](platform::Event&) { User::setDiscontCard(mCard->text()); });
    column()->addChild(mCard);

    // The comment field has no showIf in commitData, so unlike the card and the hearing option it
    // does not depend on an account setting.
    mComment = new Input;
    mComment->setMaxChars(MAX_COMMENT_CHARS);
    mComment->addEventListener(platform::Event::CHANGE, this,
                               [this](platform::Event&) { User::setOrderComment(mComment->text()); });
    column()->addChild(mComment);

    // The title and the check share one group, so a single showIf in commitData hides or shows
    // both.
    mDeafGroup = new platform::LayoutGroup;
    mDeafGroup->setLayout(common::VerticalLayoutBuilder()
                              .setGap(GAP)
                              .setHorizontalAlign(platform::HorizontalAlign::Justify)
                              .build());
    column()->addChild(mDeafGroup);

    mDeafTitle = new platform::Label;
    mDeafTitle->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mDeafTitle->setWordWrap(true);
    mDeafGroup->addChild(mDeafTitle);

    mDeafCheck = new platform::Check;
    mDeafCheck->addEventListener(platform::Event::CHANGE, this,
                                 [this](platform::Event&) { User::setDeafMode(mDeafCheck->isSelected()); });
    mDeafGroup->addChild(mDeafCheck);
}

void OrderAdditionalFragment::commitData()
{
    // The controls are null until build has run, so an earlier call must stop here.
    if (!isBuilt())
        return;
    setTitleText(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDITIONAL_PANEL_TITLE")));
    mCard->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDITIONAL_PANEL_CARD_PROMPT")));
    showIf(mCard, Place::isEnabledOrderDiscont());
    // Set only where shown: a hidden field must not empty a card kept in the state file.
    if (Place::isEnabledOrderDiscont())
        mCard->setText(User::discontCard());
    mComment->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDITIONAL_PANEL_COMMENT_PROMPT")));
    mComment->setText(User::orderComment());
    mDeafTitle->setText(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDITIONAL_PANEL_TITLE_DEAF")));
    mDeafCheck->setLabel(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDITIONAL_PANEL_CHECK_DEAF")));
    // The quiet setter is for values that come from User; the CHANGE listener is there for the
    // guest's own taps.
    mDeafCheck->setSelectedQuietly(User::deafMode());
    showIf(mDeafGroup, Place::isEnabledOrderDeaf());
}

} // namespace app

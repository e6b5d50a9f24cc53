#include "controls/fragments/CheckConfidenceFragment.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"

namespace app {

using common::LocaleManager;

CheckConfidenceFragment::CheckConfidenceFragment() : mText(new platform::Label), mLink(new platform::Label)
{
    setTitle(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_CHECK_CONFIDENCE_PANEL_TITLE")));
    mText->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mText->setWordWrap(true);
    mText->setText(LocaleManager::getTranslate(QStringLiteral("fragment_policy_check")));
    addChild(mText);
    mLink->setStyleName(AppTheme::STYLE_LABEL_CAPTION_LINK);
    mLink->setText(LocaleManager::getTranslate(QStringLiteral("fragment_policy_label")));
    new platform::TapRecognizer(mLink);
    mLink->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{QStringLiteral("operation"), Operations::OPEN_CONFIDENCE_POLICY}});
    });
    addChild(mLink);
}

} // namespace app

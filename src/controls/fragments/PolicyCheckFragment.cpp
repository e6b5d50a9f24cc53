/*
 * Stacks a sentence and a link below it, and turns a tap on the link into an operation event on
 * the fragment itself. initialize() creates both labels and ends by filling them through
 * commitData(), which can run again later to read the translations anew.
 */
#include "controls/fragments/PolicyCheckFragment.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"

namespace app {

using common::AnchorLayoutDataBuilder;

namespace {
constexpr qreal LINE_GAP = 4;
} // namespace

PolicyCheckFragment::PolicyCheckFragment(const QString& sentenceStyle) : mSentenceStyle(sentenceStyle) {}

void PolicyCheckFragment::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());

    mSentence = new platform::Label;
    mSentence->setStyleName(mSentenceStyle);
    mSentence->setWordWrap(true);
    mSentence->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, 0).build());
    addChild(mSentence);

    mLink = new platform::Label;
    mLink->setStyleName(AppTheme::STYLE_LABEL_CAPTION_LINK);
    // The top offset counts from the sentence's lower edge, so the link moves down as the sentence
    // wraps onto more lines.
    mLink->setLayoutData(
        AnchorLayoutDataBuilder(LINE_GAP, NAN, NAN, 0).topAnchorDisplayObject(mSentence).build());
    new platform::TapRecognizer(mLink);
    mLink->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{QStringLiteral("operation"), Operations::OPEN_CONFIDENCE_POLICY}});
    });
    addChild(mLink);

    commitData();
}

void PolicyCheckFragment::commitData()
{
    // Before initialize() there are no labels, so an early call does nothing and loses nothing:
    // the build fills them itself. Testing one label is enough, as both exist before the first
    // fill.
    if (!mSentence)
        return;
    mSentence->setText(common::LocaleManager::getTranslate(QStringLiteral("fragment_policy_check")));
    mLink->setText(common::LocaleManager::getTranslate(QStringLiteral("fragment_policy_label")));
}

} // namespace app

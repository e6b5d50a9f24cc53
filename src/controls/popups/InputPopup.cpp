/*
 * Asks for one line of text and hands it on through the dialog's report. The constructor keeps the
 * translation keys and opens the dialog, initialize() builds title, text, field and buttons from
 * top to bottom, and commitData() translates the keys into them. On OK, buttonTriggered() places
 * the typed text in mApplied just for the length of the report, where reportFields() picks it up.
 */
#include "controls/popups/InputPopup.h"

#include "common/controls/Input.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

namespace {

constexpr qreal GAP = 16;

// Used for the title and the text only; the prompt and the button labels take the translation as
// it comes, with no fallback to the key.
QString translatedOrKey(const QString& key)
{
    const QString text = LocaleManager::getTranslate(key);
    return text.isEmpty() ? key : text;
}

} // namespace

InputPopup::InputPopup(const QString& titleKey, const QString& textKey, const QString& promptKey)
    : DialogPopup(Screens::POPUP_INPUT), mTitleKey(titleKey), mTextKey(textKey), mPromptKey(promptKey)
{
    // A little wider than the other dialogs on a tablet: the field needs the room.
    setWidth(common::Device::isTablet() ? common::Device::stageWidth() * 0.7 : dialogWidth());
    openDialog({{"title", titleKey}});
}

void InputPopup::initialize()
{
    buildCard();
    mTitle = addTitle(AppTheme::STYLE_LABEL_TITLE_BOLD_MIDDLE,
                      AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());
    // Each control is anchored to the one above it, so title, text and field have to be created in
    // this order.
    mText = addTitle(AppTheme::STYLE_LABEL_REGULAR,
                     AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mTitle).build());
    mInput = new common::Input;
    mInput->setLayoutData(
        AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mText).build());
    addChild(mInput);
    mButtons = addButtons(mInput, GAP);
    mButtons->addEventListener(platform::Event::TRIGGERED, this, &InputPopup::buttonTriggered);
    // commitData() does nothing until this flag is set, so the order of these two calls matters.
    setBuilt();
    commitData();
}

void InputPopup::commitData()
{
    if (!isBuilt())
        return;
    mTitle->setText(translatedOrKey(mTitleKey));
    mText->setText(translatedOrKey(mTextKey));
    mText->setVisible(!mTextKey.isEmpty());
    // Hiding alone is not enough: the label must also leave the layout, or it would still count as
    // a laid-out item.
    mText->setIncludeInLayout(!mTextKey.isEmpty());
    mInput->setPrompt(LocaleManager::getTranslate(mPromptKey));
    mButtons->setDataProvider(
        {QVariantMap{{"label", LocaleManager::getTranslate(QStringLiteral("POPUP_INPUT_BUTTON_CANCEL"))},
                     {"operation", Operations::DESTROY}},
         QVariantMap{{"label", LocaleManager::getTranslate(QStringLiteral("POPUP_INPUT_BUTTON_OK"))},
                     {"operation", Operations::APPLY}}});
}

// Tests for null, not for empty: mApplied is null except while APPLY is being reported, so a
// report made at any other time has no "input" field.
QVariantMap InputPopup::reportFields() const
{
    return mApplied.isNull() ? QVariantMap() : QVariantMap{{QStringLiteral("input"), mApplied}};
}

void InputPopup::buttonTriggered(platform::Event& event)
{
    if (isClosing())
        return;
    if (event.data().toMap().value(QStringLiteral("operation")).toString() == Operations::APPLY) {
        const QString text = mInput->text();
        if (text.isEmpty()) {
            mInput->setIsError(true);
            // Returns before hide(), so the guest can correct the field and press OK again.
            return;
        }
        mInput->setIsError(false);
        mApplied = text;
        report(Operations::APPLY);
        // Back to null before hide(), so that the report of the close does not carry the text.
        mApplied = QString();
    }
    hide();
}

} // namespace app

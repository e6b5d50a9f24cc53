/*
 * Collects a name and a phone number for a call-back about one product and passes them on through
 * User and ApiRequests. initialize() stacks the fields under the close button and commitData()
 * fills in the translated texts. send() checks the fields, stores the message in User and then
 * starts the request, which is given no arguments, so the message has to be stored first.
 */
#include "controls/popups/ComplicatedProductPopup.h"

#include "common/controls/Input.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Quad.h"
#include "theme/AppTheme.h"
#include "utils/ApiRequests.h"
#include "values/Constants.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

ComplicatedProductPopup::ComplicatedProductPopup(const ProductObject& product)
    : DialogPopup(Screens::POPUP_COMPLICATED_PRODUCT), mProduct(product)
{
    // Comes before opening, so that the close report is already switched off whichever way the
    // pop-up is closed.
    skipCloseReport();
    setWidth(dialogWidth());
    // The product alone: the guest's name and phone stay out of analytics and logs.
    openDialog({{"id", product.id}});
}

void ComplicatedProductPopup::initialize()
{
    buildCard();
    // The cross is made before the title because the title is anchored to it: it ends at the
    // cross's left side, shares its vertical centre and starts 24 + 8 = 32 from the card's left
    // edge.
    mClose = addCloseButton();
    mTitle = addTitle(AppTheme::STYLE_LABEL_TITLE_CENTER,
                      AnchorLayoutDataBuilder(NAN, 0, NAN, EDGE + CLOSE_INSET, NAN, 0)
                          .rightAnchorDisplayObject(mClose)
                          .verticalCenterAnchorDisplayObject(mClose)
                          .build());

    mText = new platform::Label;
    mText->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mText->setWordWrap(true);
    // Hangs from the cross and not from the title, so the fields below keep their place whatever
    // the title's height.
    mText->setLayoutData(
        AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mClose).build());
    addChild(mText);

    mName = new common::Input;
    mName->setMaxChars(MAX_NAME_CHARS);
    mName->setLayoutData(AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mText).build());
    addChild(mName);

    mPhone = new common::Input;
    mPhone->setIsPhone(true);
    mPhone->setPhoneCode(Constants::PHONE_CODE);
    // Only digits can be typed; the country code is set apart through setPhoneCode(), and send()
    // puts it in front of the digits again.
    mPhone->setRestrict(QStringLiteral("0-9"));
    mPhone->setMaxChars(Constants::MAX_PHONE_DIGITS);
    mPhone->setKeyboardType(QStringLiteral("phone"));
    mPhone->setLayoutData(
        AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mName).build());
    addChild(mPhone);

    mSend = new platform::Button;
    mSend->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mSend->setLayoutData(
        AnchorLayoutDataBuilder(EDGE, NAN, NAN, NAN, 0).topAnchorDisplayObject(mPhone).build());
    mSend->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { send(); });
    addChild(mSend);

    // The bottom edge below the button.
    auto* foot = new platform::Quad(1, EDGE, 0xffffff);
    // Invisible but still part of the layout: the button has no bottom anchor, so this strip, 24
    // high, keeps the space under it.
    foot->setAlpha(0);
    foot->setLayoutData(AnchorLayoutDataBuilder(0, NAN, NAN, 0).topAnchorDisplayObject(mSend).build());
    addChild(foot);

    setBuilt();
    commitData();
}

void ComplicatedProductPopup::commitData()
{
    if (!isBuilt())
        return;
    mTitle->setText(LocaleManager::getTranslate(QStringLiteral("popup_complicated_product_title")));
    mText->setText(LocaleManager::getTranslate(QStringLiteral("popup_complicated_product_text")));
    mName->setPrompt(LocaleManager::getTranslate(QStringLiteral("popup_complicated_product_prompt_name")));
    mPhone->setPrompt(LocaleManager::getTranslate(QStringLiteral("popup_complicated_product_prompt_phone")));
    mSend->setLabel(LocaleManager::getTranslate(QStringLiteral("popup_complicated_product_button")));
}

void ComplicatedProductPopup::send()
{
    // A tap on the button while the pop-up closes sends nothing.
    if (isClosing())
        return;
    const QString name = mName->text();
    const QString digits = mPhone->text();
    // Just emptiness is checked here; the greatest lengths are kept by the fields themselves.
    if (name.isEmpty() || digits.isEmpty()) {
        new common::Toast(QStringLiteral("toast_fill_inputs"));
        return;
    }
    const QString title = LocaleManager::getTranslate(QStringLiteral("alert_title_feedback_price"));
    // With the code "+7" and the digits "1234567890" the phone becomes "+71234567890". The text
    // joins title and id without a separator, then adds a space and the name: "Price ", "17" and
    // "Cake" give "Price 17 Cake". The product's name is a translation key, hence the lookup.
    User::setFeedbackMessage(QJsonObject{
        {"phone", Constants::PHONE_CODE + digits},
        {"name", name},
        {"title", title},
        {"text", title + mProduct.id + u' ' + LocaleManager::getTranslate(mProduct.name)},
    });
    ApiRequests::sendRecall();
}

} // namespace app

/*
 * Offers two ways to add points and reports the guest's choice as an operation event, leaving the
 * work itself to the listener. The QR button reports at once, while the promo button first opens a
 * popup and reports only when that is applied. build creates the controls without texts,
 * commitData labels them, and draw makes the two buttons equal in size and fits the card around
 * them.
 */
#include "controls/fragments/MainLoyaltyAddFragment.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ShadowedCard.h"
#include "controls/popups/InputPopup.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Operations.h"

namespace app {

using common::LocaleManager;

namespace {

constexpr qreal GAP = 8;

// Makes a button with an icon and adds it to the parent. It has no label yet; commitData sets
// that, so that the text is looked up again at each commit.
platform::Button* addButton(platform::DisplayObject* parent, const platform::Texture& icon)
{
    auto* button = new platform::Button;
    button->setStyleName(AppTheme::STYLE_BUTTON_LOYALTY_ADD);
    button->setDefaultIcon(new platform::Image(icon));
    parent->addChild(button);
    return button;
}

} // namespace

MainLoyaltyAddFragment::MainLoyaltyAddFragment(qreal width) : HomeSection(width) {}

MainLoyaltyAddFragment::~MainLoyaltyAddFragment() = default;

void MainLoyaltyAddFragment::build()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    addChild(mTitle);
    mCard = std::make_unique<ShadowedCard>(this);
    mQr = addButton(this, Assets::loyaltyQrTexture);
    mQr->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{QStringLiteral("operation"), Operations::QR_SCAN}});
    });
    mPromo = addButton(this, Assets::loyaltyPromoTexture);
    mPromo->addEventListener(platform::Event::TRIGGERED, this,
                             [this](platform::Event&) { askForPromoCode(); });
}

void MainLoyaltyAddFragment::commitData()
{
    // The labels exist only after build, and a hidden block waits for a commit made while it is
    // visible.
    if (!isBuilt() || !isVisible())
        return;
    mTitle->setText(LocaleManager::getTranslate(QStringLiteral("fragment_main_loyalty_add_title")));
    mQr->setLabel(LocaleManager::getTranslate(QStringLiteral("fragment_main_loyalty_add_button_qr")));
    mPromo->setLabel(LocaleManager::getTranslate(QStringLiteral("fragment_main_loyalty_add_button_promo")));
    invalidate(Invalidation::Size);
}

void MainLoyaltyAddFragment::askForPromoCode()
{
    // The popup gets translation keys here, not translated texts.
    auto* popup =
        new InputPopup(QStringLiteral("POPUP_INPUT_TITLE_PROMO"), QStringLiteral("POPUP_INPUT_TEXT_PROMO"),
                       QStringLiteral("POPUP_INPUT_PROMPT_PROMO"));
    popup->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        const QVariantMap report = event.data().toMap();
        // Reports with another operation are dropped, so the block sends nothing for them.
        if (report.value(QStringLiteral("operation")).toString() == Operations::APPLY)
            dispatchEventWith(common::CustomEvent::EVENT, false,
                              QVariantMap{{QStringLiteral("operation"), Operations::PROMO},
                                          {QStringLiteral("item"), report.value(QStringLiteral("input"))}});
    });
}

void MainLoyaltyAddFragment::draw()
{
    if (!mTitle)
        return;
    mTitle->setWidth(width());
    mTitle->validate();
    const qreal cardTop = mTitle->height() + GAP;
    // Two equal buttons side by side.
    const qreal buttonWidth = (width() - 3 * CARD_PADDING) / 2;
    // The height of a button is known only once it has its width and is validated, so both are
    // measured before either is placed.
    qreal buttonHeight = 0;
    for (platform::Button* button : {mQr, mPromo}) {
        button->setWidth(buttonWidth);
        button->validate();
        buttonHeight = std::max(buttonHeight, button->height());
    }
    mQr->setPos(CARD_PADDING, cardTop + CARD_PADDING);
    // For a width of 320 each button is (320 - 24) / 2 = 148 wide. The second starts at 16 + 148 =
    // 164 and ends at 312, one padding before the edge.
    mPromo->setPos(2 * CARD_PADDING + buttonWidth, cardTop + CARD_PADDING);
    // The lower button is raised to the higher one: heights of 40 and 56 become 56 for both, and
    // the card is 56 + 16 = 72 high.
    for (platform::Button* button : {mQr, mPromo})
        button->setHeight(buttonHeight);
    const qreal cardHeight = buttonHeight + 2 * CARD_PADDING;
    mCard->place(QRectF(0, cardTop, width(), cardHeight));
    saveMeasurements(width(), cardTop + cardHeight);
}

} // namespace app

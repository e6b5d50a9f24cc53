/*
 * Shows one notification about credited points as a modal card: title, text, a centred row of icon
 * and value, and a closing button. The notification is kept whole, since commitData() reads its
 * fields each time it runs and reportFields() hands it back unchanged. Layout runs downwards, each
 * part anchored to the one above, so a longer text pushes the row and the button down.
 */
#include "controls/popups/BonusPopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::Loose;

namespace {
constexpr qreal GAP = 16;
constexpr qreal ICON_SIDE = 28;
constexpr qreal BUTTON_INSET = 12;
} // namespace

BonusPopup::BonusPopup(const QJsonObject& notification)
    : DialogPopup(Screens::POPUP_BONUS), mNotification(notification)
{
    // Set before opening, so that the card has its width when its parts are laid out.
    setWidth(dialogWidth());
    openDialog();
}

void BonusPopup::initialize()
{
    buildCard();
    mTitle =
        addTitle(AppTheme::STYLE_LABEL_TITLE_BOLD, AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());
    mText = addTitle(AppTheme::STYLE_LABEL_REGULAR,
                     AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mTitle).build());
    mRow = new platform::LayoutGroup;
    mRow->setLayout(common::HorizontalLayoutBuilder()
                        .setGap(8)
                        .setVerticalAlign(platform::VerticalAlign::Middle)
                        .build());
    auto* icon = new platform::Image(Assets::loyaltyCurrencyTexture);
    icon->setSize(ICON_SIDE, ICON_SIDE);
    icon->setColor(AppTheme::color(ColorName::black));
    mRow->addChild(icon);
    mValue = new platform::Label;
    mValue->setStyleName(AppTheme::STYLE_LABEL_EXTRA_BOLD);
    mRow->addChild(mValue);
    // The row has no side anchors, just a horizontal centre of 0, so icon and value stay centred
    // together whatever the length of the value.
    mRow->setLayoutData(AnchorLayoutDataBuilder(GAP, NAN, NAN, NAN, 0).topAnchorDisplayObject(mText).build());
    addChild(mRow);
    mButton = new platform::Button;
    mButton->setStyleName(AppTheme::STYLE_BUTTON_ALERT_PRIMARY);
    mButton->setLayoutData(
        AnchorLayoutDataBuilder(GAP, BUTTON_INSET, BUTTON_INSET, NAN).topAnchorDisplayObject(mRow).build());
    // The button just hides the pop-up; nothing is reported from here.
    mButton->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { hide(); });
    addChild(mButton);
    // Marks the parts as made; without it the commitData() call below would return before filling
    // in anything.
    setBuilt();
    commitData();
}

void BonusPopup::commitData()
{
    if (!isBuilt())
        return;
    mTitle->setText(Loose::toText(mNotification.value("title")));
    const QString text = Loose::toText(mNotification.value("text"));
    // The message field stands in when text is missing or empty; when both have content, text
    // wins.
    mText->setText(text.isEmpty() ? Loose::toText(mNotification.value("message")) : text);
    const QString value = Loose::toText(mNotification.value("value"));
    // A value whose text is exactly "0" is shown as an empty label, while "10" is shown as it is.
    // The icon stays in the row either way.
    mValue->setText(value == QStringLiteral("0") ? QString() : value);
    mButton->setLabel(common::LocaleManager::getTranslate(QStringLiteral("POPUP_BONUS_BUTTON_DESTROY")));
}

QVariantMap BonusPopup::reportFields() const
{
    // Unlike a dialog that adds its choice to one report, this adds the notification to whichever
    // report asks for the fields.
    return {{QStringLiteral("item"), mNotification}};
}

} // namespace app

/*
 * Shows one points transaction as a row that takes no touches. setData() copies the fields into
 * the children and marks the size invalid; draw() then measures the value, gives the texts the
 * width that is left, and saves a height that fits them. The choices of icon and sign sit in two
 * static methods that need no row.
 */
#include "controls/renderers/MainLoyaltyHistoryRenderer.h"

#include "common/utils/Loose.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

using common::Loose;

namespace {
constexpr qreal ICON_SIDE = 24;
constexpr qreal SIGN_SIDE = 16;
constexpr qreal GAP = 8;
constexpr qreal PADDING = 8;
} // namespace

MainLoyaltyHistoryRenderer::MainLoyaltyHistoryRenderer()
    : mIcon(new platform::Image), mTitle(new platform::Label), mDescription(new platform::Label),
      mValue(new platform::Label), mSign(new platform::Image(Assets::loyaltyPlusCurrencyTexture))
{
    setTouchable(false);
    const QRgb primary = AppTheme::color(ColorName::primary);
    mIcon->setSize(ICON_SIDE, ICON_SIDE);
    mIcon->setColor(primary);
    addChild(mIcon);
    mTitle->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    mTitle->setWordWrap(true);
    addChild(mTitle);
    mDescription->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mDescription->setWordWrap(true);
    addChild(mDescription);
    mValue->setStyleName(AppTheme::STYLE_LABEL_LARGE_PRIMARY);
    addChild(mValue);
    mSign->setSize(SIGN_SIDE, SIGN_SIDE);
    mSign->setColor(primary);
    addChild(mSign);
}

// Types are matched as whole numbers, not as combined bits: 3 has no case and gives no icon,
// although 1 and 2 have one each.
std::optional<platform::Texture> MainLoyaltyHistoryRenderer::iconFor(int type)
{
    switch (type) {
    case 1:
        return Assets::loyaltyBirthdayTexture;
    case 2:
        return Assets::loyaltyHistoryCardChangeTexture;
    case 4:
        return Assets::loyaltyHistoryFirstBuyTexture;
    case 8:
        return Assets::loyaltyHistoryInviteTexture;
    case 16:
        return Assets::loyaltyHistoryOrderTexture;
    case 32:
        return Assets::loyaltyHistoryPromoTexture;
    case 64:
        return Assets::loyaltyHistoryRegisterTexture;
    case 128:
        return Assets::loyaltyHistorySellTexture;
    case 256:
        return Assets::loyaltyHistoryNetworksTexture;
    default:
        return std::nullopt;
    }
}

// A missing or null "operation" is ruled out before the number is compared, so it counts as adding
// points. 0 gives true; 1, or no such field, gives false.
bool MainLoyaltyHistoryRenderer::takesPoints(const QJsonObject& transaction)
{
    const QJsonValue operation = transaction.value("operation");
    return !operation.isUndefined() && !operation.isNull() && Loose::toInt(operation) == 0;
}

void MainLoyaltyHistoryRenderer::setData(const QJsonObject& transaction)
{
    const std::optional<platform::Texture> icon = iconFor(Loose::toInt(transaction.value("type")));
    // Only the picture disappears for an unknown type: draw() still reserves its column, so the
    // texts of all rows start at the same x.
    mIcon->setVisible(icon.has_value());
    if (icon)
        mIcon->setTexture(*icon);
    mTitle->setText(Loose::toText(transaction.value("title")));
    mDescription->setText(Loose::toText(transaction.value("description")));
    mValue->setText(Loose::toText(transaction.value("value")));
    mSign->setTexture(takesPoints(transaction) ? Assets::loyaltyMinusCurrencyTexture
                                               : Assets::loyaltyPlusCurrencyTexture);
    // New texts can wrap to another number of lines, so the row's height has to be worked out
    // again.
    invalidate(Invalidation::Size);
}

void MainLoyaltyHistoryRenderer::draw()
{
    // The value is measured first because its width decides where the sign goes and how much room
    // the texts have.
    mValue->validate();
    const qreal valueX = width() - EDGE - mValue->width();
    const qreal textX = EDGE + ICON_SIDE + GAP;
    // In a row 320 wide with a value 40 wide, valueX is 264, textX is 48 and the texts get 264 -
    // 16 - 16 - 48 = 184. The lower bound of 0 keeps a long value in a narrow row from giving a
    // negative width.
    const qreal textWidth = std::max<qreal>(0, valueX - SIGN_SIDE - 2 * GAP - textX);
    mTitle->setWidth(textWidth);
    mTitle->validate();
    mDescription->setWidth(textWidth);
    mDescription->validate();
    const qreal textHeight = mTitle->height() + mDescription->height();
    // A title of 20 over a description of 16 makes 36 + 16 = 52, so the title starts at 8 and the
    // description at 28. Shorter texts are centred in MIN_HEIGHT.
    const qreal height = std::max(MIN_HEIGHT, textHeight + 2 * PADDING);
    mTitle->setPos(textX, (height - textHeight) / 2);
    mDescription->setPos(textX, mTitle->y() + mTitle->height());
    mIcon->setPos(EDGE, (height - ICON_SIDE) / 2);
    mValue->setPos(valueX, (height - mValue->height()) / 2);
    mSign->setPos(valueX - GAP / 2 - SIGN_SIDE, (height - SIGN_SIDE) / 2);
    saveMeasurements(width(), height);
}

} // namespace app

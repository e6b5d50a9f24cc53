#include "controls/components/BalanceRow.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

namespace {

constexpr qreal GAP = 8;
constexpr qreal ICON_SIDE = 28;

} // namespace

BalanceRow::BalanceRow()
{
    setLayout(common::HorizontalLayoutBuilder().setGap(GAP).setVerticalAlign(platform::VerticalAlign::Middle).build());
    setTouchable(false);
    mCaption = new platform::Label;
    mCaption->setStyleName(AppTheme::STYLE_LABEL_EXTRA_BOLD_LOYALTY);
    addChild(mCaption);
    auto* icon = new platform::Image(Assets::loyaltyCurrencyTexture);
    icon->setSize(ICON_SIDE, ICON_SIDE);
    icon->setColor(AppTheme::color(ColorName::fragment_loyalty_title_font));
    addChild(icon);
    mBalance = new platform::Label;
    mBalance->setStyleName(AppTheme::STYLE_LABEL_EXTRA_BOLD_LOYALTY);
    addChild(mBalance);
}

QSizeF BalanceRow::fitInto(qreal room)
{
    // The texts first: their new sizes make the line lay out again.
    mCaption->validate();
    mBalance->validate();
    validate();
    const qreal scale = width() > room ? room / width() : 1;
    setScaleX(scale);
    setScaleY(scale);
    return size() * scale;
}

} // namespace app

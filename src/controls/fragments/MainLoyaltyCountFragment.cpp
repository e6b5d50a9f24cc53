#include "controls/fragments/MainLoyaltyCountFragment.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ShadowedCard.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

namespace {
constexpr qreal GAP = 8;
constexpr qreal ICON_SIDE = 28;
} // namespace

MainLoyaltyCountFragment::MainLoyaltyCountFragment(qreal width) : HomeSection(width) {}

MainLoyaltyCountFragment::~MainLoyaltyCountFragment() = default;

void MainLoyaltyCountFragment::build()
{
    mCard = std::make_unique<ShadowedCard>(this);
    mPicture = new platform::Image(Assets::loyaltyBackgroundTexture);
    addChild(mPicture);
    mRow = new platform::LayoutGroup;
    mRow->setLayout(common::HorizontalLayoutBuilder()
                        .setGap(GAP)
                        .setVerticalAlign(platform::VerticalAlign::Middle)
                        .build());
    mRow->setTouchable(false);
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_EXTRA_BOLD_LOYALTY);
    mRow->addChild(mTitle);
    auto* icon = new platform::Image(Assets::loyaltyCurrencyTexture);
    icon->setSize(ICON_SIDE, ICON_SIDE);
    icon->setColor(AppTheme::color(ColorName::fragment_loyalty_title_font));
    mRow->addChild(icon);
    mBalance = new platform::Label;
    mBalance->setStyleName(AppTheme::STYLE_LABEL_EXTRA_BOLD_LOYALTY);
    mRow->addChild(mBalance);
    addChild(mRow);
}

void MainLoyaltyCountFragment::setValue(double points)
{
    mValue = points;
    commitData();
}

void MainLoyaltyCountFragment::commitData()
{
    if (!isBuilt() || !isVisible())
        return;
    mTitle->setText(common::LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_LOYALTY_COUNT_TITLE")));
    mBalance->setText(common::To::price(mValue));
    invalidate(Invalidation::Layout);
}

void MainLoyaltyCountFragment::draw()
{
    if (!mRow)
        return;
    mCard->place(QRectF(0, 0, width(), CARD_HEIGHT));
    mPicture->setSize(width(), CARD_HEIGHT);
    mTitle->validate();
    mBalance->validate();
    mRow->validate();
    // A long balance is made smaller rather than cut by the card.
    const qreal room = width() - 4 * GAP;
    const qreal scale = mRow->width() > room ? room / mRow->width() : 1;
    mRow->setScaleX(scale);
    mRow->setScaleY(scale);
    const QSizeF row = mRow->size() * scale;
    mRow->setPos((width() - row.width()) / 2, (CARD_HEIGHT - row.height()) / 2);
    saveMeasurements(width(), CARD_HEIGHT);
}

} // namespace app

/*
 * Shows a number of points in a card of fixed height, with a row of caption and balance centred
 * over a picture. setValue stores the number whether or not it can be shown yet, and commitData
 * writes it into the row once the section is built and visible.
 */
#include "controls/fragments/MainLoyaltyCountFragment.h"

#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/BalanceRow.h"
#include "controls/components/ShadowedCard.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

namespace {
constexpr qreal GAP = 8;
} // namespace

MainLoyaltyCountFragment::MainLoyaltyCountFragment(qreal width) : HomeSection(width) {}

MainLoyaltyCountFragment::~MainLoyaltyCountFragment() = default;

platform::Label* MainLoyaltyCountFragment::balance() const
{
    // The row is made in build, so before that there is no label to give.
    return mRow ? mRow->balance() : nullptr;
}

void MainLoyaltyCountFragment::build()
{
    mCard = std::make_unique<ShadowedCard>(this);
    mPicture = new platform::Image(Assets::loyaltyBackgroundTexture);
    addChild(mPicture);
    mRow = new BalanceRow;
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
    mRow->caption()->setText(common::LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_LOYALTY_COUNT_TITLE")));
    mRow->balance()->setText(common::To::price(mValue));
    invalidate(Invalidation::Layout);
}

void MainLoyaltyCountFragment::draw()
{
    if (!mRow)
        return;
    mCard->place(QRectF(0, 0, width(), CARD_HEIGHT));
    mPicture->setSize(width(), CARD_HEIGHT);
    // The row may take the width less two gaps on each side, 288 of 320. A fitted row 200 wide
    // then starts at x 60.
    const QSizeF row = mRow->fitInto(width() - 4 * GAP);
    mRow->setPos((width() - row.width()) / 2, (CARD_HEIGHT - row.height()) / 2);
    saveMeasurements(width(), CARD_HEIGHT);
}

} // namespace app

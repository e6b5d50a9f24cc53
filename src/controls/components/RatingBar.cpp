/*
 * Keeps the rating as a fraction of the bar's width, which a touch sets and layoutFill turns into
 * the width of the fill. draw lays out the strip again after a change of size and keeps the
 * fraction.
 */
#include "controls/components/RatingBar.h"

#include "platform/engine/Image.h"
#include "platform/engine/TouchEvent.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

RatingBar::RatingBar() = default;

void RatingBar::initialize()
{
    mUnderlay = Assets::getQuad(UNDERLAY_COLOR);
    addChild(mUnderlay);
    mFill = Assets::getQuad(AppTheme::color(ColorName::primary));
    addChild(mFill);
    mStars = new platform::Image(Assets::orderReviewStars);
    addChild(mStars);
    addEventListener(platform::Event::TOUCH, this, &RatingBar::this_touchHandler);
}

void RatingBar::draw()
{
    if (!isInvalid(Invalidation::Size))
        return;
    const qreal barWidth = std::isnan(explicitWidth()) ? mStars->texture().width() : explicitWidth();
    const qreal pictureWidth = mStars->texture().width();
    // A bar 300 wide with a 600 by 120 picture gets 120 * (210 - 24) / 600 = 37.2. Under a width
    // of about 34 the result is negative, hence the clamp below.
    const qreal starsHeight =
        pictureWidth > 0 ? mStars->texture().height() * (0.7 * barWidth - 24) / pictureWidth : 0;
    mStars->setSize(barWidth, std::max<qreal>(starsHeight, 0));
    setSize(barWidth, mStars->height());
    mUnderlay->setPos(INSET, INSET);
    mUnderlay->setSize(std::max<qreal>(width() - 2 * INSET, 0), std::max<qreal>(height() - 2 * INSET, 0));
    layoutFill();
}

qreal RatingBar::quantise(qreal fraction)
{
    // A touch at 0.5 gives 0.6, three stars. One left of the bar still gives 0.2, so no touch
    // brings the rating back to 0.
    if (fraction > 0.8)
        return 1;
    if (fraction > 0.6)
        return 0.8;
    if (fraction > 0.4)
        return 0.6;
    if (fraction > 0.2)
        return 0.4;
    return 0.2;
}

void RatingBar::layoutFill()
{
    mFill->setPos(INSET, INSET);
    // At a width of 300, a fraction of 0.6 fills 180 - 4 = 176; before the first touch a sliver of
    // INSET shows.
    const qreal fillWidth = mFraction > 0 ? width() * mFraction - 2 * INSET : INSET;
    mFill->setSize(std::max<qreal>(fillWidth, 0), std::max<qreal>(height() - 2 * INSET, 0));
}

void RatingBar::this_touchHandler(platform::TouchEvent& event)
{
    if (width() <= 0)
        return;
    mFraction = quantise(event.location(this).x() / width());
    layoutFill();
    // A drag that ends outside the bar keeps its rating but sends nothing.
    if (event.phase() == platform::TouchPhase::Ended && event.isOver(this))
        dispatchEventWith(platform::Event::TRIGGERED);
}

} // namespace app

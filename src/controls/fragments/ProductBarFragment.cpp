/*
 * Gives a bar its height, background and shadow, and fixes the order of drawing: the base layout
 * first, then the background, then the subclass's placeControls(). That hook runs on every draw,
 * so a subclass can place its controls from the current width().
 */
#include "controls/fragments/ProductBarFragment.h"

#include "common/events/CustomEvent.h"
#include "platform/engine/DropShadow.h"
#include "platform/engine/Image.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

namespace {
constexpr qreal SHADOW_ALPHA = 0.3;
} // namespace

ProductBarFragment::ProductBarFragment() : ProductBarFragment(-M_PI / 2, AppTheme::ELEVATION_FOOBAR, 0) {}

ProductBarFragment::ProductBarFragment(qreal shadowAngle, qreal shadowBlur, qreal backgroundReach)
    : mBackgroundReach(backgroundReach)
{
    setHeight(HEIGHT);
    setBackgroundSkin(Assets::getQuad(AppTheme::color(ColorName::footer_bg)));
    setDropShadow(platform::DropShadow{.distance = AppTheme::ELEVATION_FOOBAR,
                                       .angle = shadowAngle,
                                       .alpha = SHADOW_ALPHA,
                                       .blur = shadowBlur});
}

void ProductBarFragment::draw()
{
    LayoutGroup::draw();
    platform::DisplayObject* background = backgroundSkin();
    // With a reach of 3, a bar 360 wide gets a background from (-3, -3), sized 366 by 62; with 0
    // it matches the bar exactly.
    background->setPos(-mBackgroundReach, -mBackgroundReach);
    background->setSize(width() + 2 * mBackgroundReach, height() + 2 * mBackgroundReach);
    placeControls();
}

void ProductBarFragment::send(const QVariantMap& event)
{
    dispatchEventWith(common::CustomEvent::EVENT, false, event);
}

} // namespace app

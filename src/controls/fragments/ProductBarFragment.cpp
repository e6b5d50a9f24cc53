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

ProductBarFragment::ProductBarFragment()
{
    setHeight(HEIGHT);
    setBackgroundSkin(Assets::getQuad(AppTheme::color(ColorName::footer_bg)));
    setDropShadow(platform::DropShadow{.distance = AppTheme::ELEVATION_FOOBAR,
                                       .angle = -M_PI / 2,
                                       .alpha = SHADOW_ALPHA,
                                       .blur = AppTheme::ELEVATION_FOOBAR});
}

void ProductBarFragment::draw()
{
    LayoutGroup::draw();
    placeControls();
}

void ProductBarFragment::send(const QVariantMap& event)
{
    dispatchEventWith(common::CustomEvent::EVENT, false, event);
}

} // namespace app

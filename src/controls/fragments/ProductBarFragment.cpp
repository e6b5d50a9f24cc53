#include "controls/fragments/ProductBarFragment.h"

#include "common/events/CustomEvent.h"
#include "platform/engine/Image.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

#include <QImage>

namespace app {

namespace {

constexpr qreal SHADOW_ALPHA = 0.3;
// The shadow's reach above the bar: its distance and as much again for the blur.
constexpr qreal SHADOW_HEIGHT = 2 * AppTheme::ELEVATION_FOOBAR;

// A column of black fading upwards from SHADOW_ALPHA at the bar's edge, stretched across the
// bar. A drawn strip in place of a blurred drop shadow, which would blur at every frame.
platform::Texture upwardShadow()
{
    QImage column(1, 16, QImage::Format_ARGB32);
    for (int y = 0; y < column.height(); ++y) {
        const qreal nearness = qreal(y + 1) / column.height();
        column.setPixelColor(0, y, QColor(0, 0, 0, int(255 * SHADOW_ALPHA * nearness * nearness)));
    }
    return platform::Texture::fromImage(column);
}

} // namespace

ProductBarFragment::ProductBarFragment() : mShadow(new platform::Image(upwardShadow()))
{
    setHeight(HEIGHT);
    setBackgroundSkin(Assets::getQuad(AppTheme::color(ColorName::footer_bg)));
    mShadow->setTouchable(false);
    addChild(mShadow);
}

void ProductBarFragment::draw()
{
    LayoutGroup::draw();
    mShadow->setPos(0, -SHADOW_HEIGHT);
    mShadow->setSize(width(), SHADOW_HEIGHT);
    placeControls();
}

void ProductBarFragment::send(const QVariantMap& event)
{
    dispatchEventWith(common::CustomEvent::EVENT, false, event);
}

} // namespace app

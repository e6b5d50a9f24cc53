/*
 * Adds an icon and a title to the pressed background and tap of GrayQuietRenderer. The children
 * are made once in initialize, and commitData refills them from the item's map.
 */
#include "controls/renderers/GrayQuietButtonRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/ColorName.h"
#include "theme/RendererStyleSlots.h"

namespace app {

using common::AnchorLayoutDataBuilder;

namespace {
constexpr qreal ICON_LEFT = 8;
constexpr qreal TITLE_LEFT = 40;
constexpr qreal TITLE_RIGHT = 8;
} // namespace

platform::StyleProviderSlot& GrayQuietButtonRenderer::globalStyleProvider()
{
    return RendererStyleSlots::grayQuietButtonRenderer();
}

void GrayQuietButtonRenderer::initialize()
{
    // The base goes first, as it sets the anchor layout that the layout data below is meant for.
    GrayQuietRenderer::initialize();

    mImage = new platform::ImageLoader;
    mImage->setColor(AppTheme::color(ColorName::primary));
    mImage->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, ICON_LEFT, NAN, 0).build());
    addChild(mImage);

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    // The title begins at 40 whatever the icon's width, so titles line up from row to row.
    mTitle->setLayoutData(AnchorLayoutDataBuilder(NAN, TITLE_RIGHT, NAN, TITLE_LEFT, NAN, 0).build());
    addChild(mTitle);
}

void GrayQuietButtonRenderer::commitData()
{
    const QVariantMap item = data().toMap();
    // The title is made last in initialize, so testing it covers the icon too. Invalid data
    // returns before anything is changed.
    if (!data().isValid() || !mTitle)
        return;
    mTitle->setText(item.value(QStringLiteral("label")).toString());
    const QVariant icon = item.value(QStringLiteral("icon"));
    // A Texture is used directly, and another value is read as an address. An item without "icon"
    // passes an empty QUrl instead of skipping the call.
    if (icon.canConvert<platform::Texture>())
        mImage->setSource(icon.value<platform::Texture>());
    else
        mImage->setSource(QUrl(icon.toString()));
}

} // namespace app

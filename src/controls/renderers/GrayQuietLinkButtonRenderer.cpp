/*
 * Adds a single link-styled title to the shared gray quiet row and fills it from the item's
 * "label".
 */
#include "controls/renderers/GrayQuietLinkButtonRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

namespace app {

using common::AnchorLayoutDataBuilder;

namespace {
constexpr qreal TITLE_RIGHT = 8;
} // namespace

platform::StyleProviderSlot& GrayQuietLinkButtonRenderer::globalStyleProvider()
{
    // Made on the first call and shared by all rows of this class from then on.
    static platform::StyleProviderSlot slot;
    return slot;
}

void GrayQuietLinkButtonRenderer::initialize()
{
    // Sets the anchor layout that the title's layout data relies on.
    GrayQuietRenderer::initialize();

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_LARGE_LINK_PRIMARY);
    mTitle->setLayoutData(AnchorLayoutDataBuilder(NAN, TITLE_RIGHT, NAN, 0, NAN, 0).build());
    addChild(mTitle);
}

void GrayQuietLinkButtonRenderer::commitData()
{
    // Invalid data, or data that comes before the title exists, changes nothing.
    if (data().isValid() && mTitle)
        mTitle->setText(data().toMap().value(QStringLiteral("label")).toString());
}

} // namespace app

/*
 * Builds the tile lists and, separately, the layout for them; neither create sets a layout, so the
 * caller has to join the two. Both overloads start from the same bare list of tileList and differ
 * in how a record finds its renderer: by its type, or through one factory for all.
 */
#include "controls/components/ProductTileList.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "controls/renderers/MenuProductComplicatedRenderer1.h"
#include "controls/renderers/MenuProductComplicatedRenderer2.h"
#include "controls/renderers/MenuProductComplicatedRenderer4.h"
#include "controls/renderers/MenuProductRenderer1.h"
#include "controls/renderers/MenuProductRenderer2.h"
#include "controls/renderers/MenuProductRenderer4.h"
#include "data/Place.h"
#include "models/MenuTileItem.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/layouts/WaterfallLayout.h"
#include "values/Constants.h"

namespace app {

namespace {

platform::List* tileList()
{
    auto* list = new platform::List;
    list->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    list->setHasElasticEdges(false);
    // Unclipped tiles can show past the list's own box, so the surroundings decide where they end.
    list->setClipContent(false);
    list->setSelectable(false);
    list->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    return list;
}

} // namespace

platform::List* ProductTileList::create(std::function<platform::DisplayObject*()> renderer)
{
    auto* list = tileList();
    list->setItemRendererFactory(std::move(renderer));
    return list;
}

platform::List* ProductTileList::create()
{
    auto* list = tileList();
    // The record's type is the key to the factories below: a new type of tile needs a factory
    // registered here under exactly the same text.
    list->setFactoryIDFunction([](const QVariant& item, int) { return item.value<MenuTileItem>().type; });
    list->setItemRendererFactory("renderer1", [] { return new MenuProductRenderer1; });
    list->setItemRendererFactory("renderer2", [] { return new MenuProductRenderer2; });
    list->setItemRendererFactory("renderer4", [] { return new MenuProductRenderer4; });
    list->setItemRendererFactory("renderer1complicated", [] { return new MenuProductComplicatedRenderer1; });
    list->setItemRendererFactory("renderer2complicated", [] { return new MenuProductComplicatedRenderer2; });
    list->setItemRendererFactory("renderer4complicated", [] { return new MenuProductComplicatedRenderer4; });
    return list;
}

// Reads the product layout in force at the call, so a list that already has its arrangement does
// not follow a later change by itself.
std::shared_ptr<platform::Layout> ProductTileList::layout()
{
    if (MenuTileItem::productLayout() == Place::product_content_default) {
        auto waterfall = std::make_shared<platform::WaterfallLayout>();
        waterfall->setGap(GAP);
        waterfall->setPadding(GAP);
        return waterfall;
    }
    return common::VerticalLayoutBuilder()
        .setGap(GAP)
        .setPadding(GAP)
        .setVariableItemDimensions(true)
        .build();
}

} // namespace app

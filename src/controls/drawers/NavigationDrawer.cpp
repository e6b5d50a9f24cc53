/*
 * Builds the drawer from a header and a grouped list anchored under it, and passes on taps from
 * the list. The same build serves initialization and updateStyles, which empties the drawer first.
 * It leaves the list without blocks: those come only from commitData, which needs _isBuilt because
 * it uses both children.
 */
#include "controls/drawers/NavigationDrawer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "controls/drawers/NavigationDrawerBlocks.h"
#include "controls/drawers/NavigationDrawerHeaderFragment.h"
#include "controls/drawers/NavigationDrawerRenderer.h"
#include "controls/drawers/NavigationDrawerTitleRenderer.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/GroupedList.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

using common::AnchorLayoutDataBuilder;

void NavigationDrawer::initialize()
{
    build();
}

void NavigationDrawer::build()
{
    const platform::Stage* stage = platform::Stage::current();
    const qreal stageWidth = stage ? stage->width() : common::Device::stageWidth();
    // A phone stage 360 wide gives a drawer of 288, leaving 72 of the screen uncovered; a tablet
    // stage 1000 wide gives 600. Without a stage the sizes come from Device.
    setSize(common::Device::isTablet() ? stageWidth * TABLET_SHARE : stageWidth - PHONE_MARGIN,
            stage ? stage->height() : common::Device::stageHeight());
    setDropShadow(platform::DropShadow{});
    setLayout(std::make_shared<platform::AnchorLayout>());

    mHeader = new NavigationDrawerHeaderFragment;
    mHeader->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, 0).build());

    mList = new platform::GroupedList;
    mList->setBackgroundSkin(Assets::getQuad(AppTheme::color(ColorName::drawer_bg)));
    mList->setHasElasticEdges(false);
    mList->setClipContent(false);
    mList->setHeaderRendererFactory([] { return new NavigationDrawerTitleRenderer; });
    mList->setItemRendererFactory([] { return new NavigationDrawerRenderer; });
    // The list's top hangs on the header's lower edge, so the header has to exist before this line
    // although it is added as a child later.
    mList->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).topAnchorDisplayObject(mHeader).build());
    mList->addEventListener(platform::Event::TRIGGERED, this, &NavigationDrawer::list_triggeredHandler);
    addChild(mList);
    // The list does not clip: rows scrolled up pass under the header, which lies above it.
    addChild(mHeader);

    _isBuilt = true;
}

void NavigationDrawer::commitData(const QString& screen)
{
    if (!_isBuilt || !isVisible())
        return;
    mList->setDataProvider(NavigationDrawerBlocks::build(screen));
    // The new blocks may be fewer or different, so an old scroll position would mean nothing.
    mList->setVerticalScrollPosition(0);
    mHeader->commitData();
}

void NavigationDrawer::updateStyles()
{
    removeChildren(true);
    // mHeader and mList refer to removed children from here until build replaces them.
    _isBuilt = false;
    build();
}

void NavigationDrawer::list_triggeredHandler(platform::Event& event)
{
    dispatchEventWith(common::CustomEvent::EVENT, false, event.data().toMap());
}

} // namespace app

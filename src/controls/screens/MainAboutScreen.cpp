#include "controls/screens/MainAboutScreen.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "controls/renderers/MainAboutRenderer.h"
#include "data/Place.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "values/Constants.h"
#include "values/Screens.h"

namespace app {

MainAboutScreen::MainAboutScreen() : MainTabPage(Screens::MAIN_ABOUT) {}

void MainAboutScreen::initialize()
{
    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setGap(GAP)
                         .setPadding(GAP)
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setVariableItemDimensions(true)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    mList->setSelectable(false);
    mList->setItemRendererFactory([] { return new MainAboutRenderer; });
    mList->addEventListener(common::CustomEvent::EVENT, this,
                            [this](platform::Event& event) { sendOperation(event.data().toMap()); });
    addChild(mList);
    setBuilt();
    commitData();
}

void MainAboutScreen::commitData()
{
    if (!isShowing())
        return;
    if (!hasEntry())
        setEntry(QVariantMap());
    // A new list for the current points, where the guest had the old one.
    const qreal position = mList->verticalScrollPosition();
    mList->setDataProvider(std::make_shared<platform::ListCollection>(Place::points().toVariantList()));
    mList->validate();
    mList->setVerticalScrollPosition(position);
    restoreScrollOnce(mList, 0);
}

void MainAboutScreen::draw()
{
    if (mList)
        mList->setSize(width(), height());
}

void MainAboutScreen::dispose()
{
    if (isBuilt())
        keepScroll(mList);
    MainTabPage::dispose();
}

} // namespace app

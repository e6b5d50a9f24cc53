#include "controls/screens/MainNewsScreen.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "controls/renderers/MainNewsRenderer.h"
#include "data/Place.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

MainNewsScreen::MainNewsScreen() : MainTabPage(Screens::MAIN_NEWS) {}

void MainNewsScreen::initialize()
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
    mList->setItemRendererFactory([] { return new MainNewsRenderer; });
    mList->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event& event) {
        sendOperation(
            {{QStringLiteral("operation"), Operations::NEWS}, {QStringLiteral("item"), event.data()}});
    });
    addChild(mList);
    setBuilt();
    commitData();
}

void MainNewsScreen::commitData()
{
    if (!isShowing())
        return;
    if (!hasEntry())
        setEntry(QVariantMap());
    if (!mFilled) {
        QVariantList rows;
        for (const NewsObject& item : Place::getNewsFor())
            rows.append(item.toVariant());
        mList->setDataProvider(std::make_shared<platform::ListCollection>(rows));
        mFilled = true;
    }
    restoreScrollOnce(mList, RESTORE_SECONDS);
}

void MainNewsScreen::draw()
{
    if (mList)
        mList->setSize(width(), height());
}

void MainNewsScreen::dispose()
{
    if (isBuilt())
        keepScroll(mList);
    MainTabPage::dispose();
}

} // namespace app

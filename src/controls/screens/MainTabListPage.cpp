/*
 * Builds the single list that fills the page and keeps its scroll position on disposal. The commit
 * at the end of the build is virtual, so it runs the subclass's own version before the rest of the
 * subclass's initialize.
 */
#include "controls/screens/MainTabListPage.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "platform/toolkit/List.h"
#include "values/Constants.h"

namespace app {

MainTabListPage::MainTabListPage(const QString& id, std::function<platform::DisplayObject*()> rowFactory)
    : MainTabPage(id), mRowFactory(std::move(rowFactory))
{
}

void MainTabListPage::initialize()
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
    mList->setItemRendererFactory(mRowFactory);
    addChild(mList);
    // Marked before the commit, because isShowing is false until then and a commit that checks it
    // would do nothing.
    setBuilt();
    commitData();
}

void MainTabListPage::draw()
{
    if (mList)
        mList->setSize(width(), height());
}

void MainTabListPage::dispose()
{
    // A page disposed before its build has no list to read, and its kept entry is then left
    // untouched.
    if (isBuilt())
        keepScroll(mList);
    MainTabPage::dispose();
}

} // namespace app

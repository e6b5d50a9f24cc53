/*
 * Shows one translated title in the middle of the page, and clears the page's kept entry when it
 * commits while showing.
 */
#include "controls/screens/MainTabStandIn.h"

#include "common/utils/managers/LocaleManager.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

namespace app {

MainTabStandIn::MainTabStandIn(const QString& id, const QString& titleKey)
    : MainTabPage(id), mTitleKey(titleKey)
{
}

void MainTabStandIn::initialize()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY_CENTER);
    addChild(mTitle);
    setBuilt();
    commitData();
}

void MainTabStandIn::commitData()
{
    if (!isShowing())
        return;
    mTitle->setText(common::LocaleManager::getTranslate(mTitleKey));
    if (hasEntry())
        setEntry(QVariant());
}

void MainTabStandIn::draw()
{
    // The label is measured first, since its size depends on the text: on a page 400 wide, a title
    // 100 wide goes to x 150.
    mTitle->validate();
    mTitle->setPos((width() - mTitle->width()) / 2, (height() - mTitle->height()) / 2);
}

} // namespace app

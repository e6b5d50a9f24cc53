/*
 * Fills a list with the account's points at each commit while the tab is showing, and passes the
 * list's operation events on. The base class makes the list and restores the kept scroll position.
 */
#include "controls/screens/MainAboutScreen.h"

#include "common/events/CustomEvent.h"
#include "controls/renderers/MainAboutRenderer.h"
#include "data/Place.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "values/Screens.h"

namespace app {

MainAboutScreen::MainAboutScreen()
    : MainTabListPage(Screens::MAIN_ABOUT, [] { return new MainAboutRenderer; })
{
}

void MainAboutScreen::initialize()
{
    MainTabListPage::initialize();
    list()->addEventListener(common::CustomEvent::EVENT, this,
                             [this](platform::Event& event) { sendOperation(event.data().toMap()); });
}

void MainAboutScreen::commitData()
{
    if (!isShowing())
        return;
    if (!hasEntry())
        setEntry(QVariantMap());
    // A new list for the current points, where the guest had the old one.
    const qreal position = list()->verticalScrollPosition();
    list()->setDataProvider(std::make_shared<platform::ListCollection>(Place::points().toVariantList()));
    // The new rows have to be laid out before the position is set, since the scroll range depends
    // on their heights.
    list()->validate();
    list()->setVerticalScrollPosition(position);
    restoreScrollOnce(list(), 0);
}

} // namespace app

/*
 * Fills the list with news rows at the first commit made while the page shows, and turns a row's
 * trigger into an operation sent to the page's owner.
 */
#include "controls/screens/MainNewsScreen.h"

#include "controls/renderers/MainNewsRenderer.h"
#include "data/Place.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

MainNewsScreen::MainNewsScreen() : MainTabListPage(Screens::MAIN_NEWS, [] { return new MainNewsRenderer; }) {}

void MainNewsScreen::initialize()
{
    MainTabListPage::initialize();
    list()->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event& event) {
        sendOperation(
            {{QStringLiteral("operation"), Operations::NEWS}, {QStringLiteral("item"), event.data()}});
    });
}

void MainNewsScreen::commitData()
{
    if (!isShowing())
        return;
    if (!hasEntry())
        setEntry(QVariantMap());
    // The rows are built once, so a later commit, such as the one on coming back to the stage,
    // keeps the same collection and does not disturb the scroll position.
    if (!mFilled) {
        QVariantList rows;
        for (const NewsObject& item : Place::getNewsFor())
            rows.append(item.toVariant());
        list()->setDataProvider(std::make_shared<platform::ListCollection>(rows));
        mFilled = true;
    }
    restoreScrollOnce(list(), GLIDE_SECONDS);
}

} // namespace app

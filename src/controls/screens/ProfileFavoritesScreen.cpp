/*
 * Turns the ids of User's favourite products into tiles and hands a tile's events to the cart or
 * to the tab container. A fill looks each id up in Place and builds the tiles and _arr side by
 * side, so that a tile's index finds its product again when plus or minus arrives. The scroll
 * position makes a round trip through the tab's entry: keepState() writes it, and a later fill
 * reads it, applies it after a short wait and clears it.
 */
#include "controls/screens/ProfileFavoritesScreen.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/RequestManager.h"
#include "controls/components/AddToCart.h"
#include "controls/components/ProductTileList.h"
#include "controls/fragments/ProfileFavoritesScreenEmptyFragment.h"
#include "data/Place.h"
#include "data/User.h"
#include "models/MenuTileItem.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "utils/ApiRequests.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

namespace {
const QString SCROLL = QStringLiteral("verticalScrollPosition");
} // namespace

// mPopups is declared ahead of mAddToCart in the class, so it is already constructed when it is
// passed on here; the two must keep that order.
ProfileFavoritesScreen::ProfileFavoritesScreen()
    : ProfileTabPage(Screens::PROFILE_FAVORITES), mAddToCart(new AddToCart(mPopups, false, this))
{
}

ProfileFavoritesScreen::~ProfileFavoritesScreen() = default;

void ProfileFavoritesScreen::initialize()
{
    mList = ProductTileList::create();
    mList->addEventListener(common::CustomEvent::EVENT, this, &ProfileFavoritesScreen::list_eventHandler);
    mList->addEventListener(platform::Event::TRIGGERED, this, &ProfileFavoritesScreen::list_triggeredHandler);
    addChild(mList);
    setBuilt();
    commitData();
}

void ProfileFavoritesScreen::draw()
{
    mList->setSize(width(), height());
    if (mEmpty)
        mEmpty->setSize(width(), height());
}

void ProfileFavoritesScreen::commitData()
{
    const bool asking =
        !common::RequestManager::checkRequest(ApiService::CLIENT_USER, ApiMethod::GET_FAVORITES).isNull();
    // This stands ahead of the isBuilt() check, so the request can go out before the list exists.
    // If it is still on its way when initialize() makes its own fill, no second one is sent.
    if (User::favoriteProducts().isEmpty() && !User::isCheckedProfileFavorites() && !asking) {
        ApiRequests::getProfileFavorites();
        checkLoadingStatus();
    }
    if (!isBuilt())
        return;
    const bool restore = hasEntry() && entry().contains(SCROLL);
    const double kept = restore ? entry().value(SCROLL).toDouble() : 0;

    // _arr and tiles are refilled together and skip the same ids. With favourites A, B and C and
    // no B in the menu, A gets index 0, C gets index 1, and _arr holds A and C.
    _arr.clear();
    QVariantList tiles;
    const QString type = QStringLiteral("renderer") + QString::number(MenuTileItem::productLayout());
    for (const QString& id : User::favoriteProducts()) {
        const ProductObject product = Place::getProductById(id);
        // A favourite the menu lacks hides none of the others.
        if (product.id.isEmpty())
            continue;
        MenuTileItem tile = MenuTileItem::forProduct(product, int(_arr.size()));
        tile.type = type;
        tiles.append(QVariant::fromValue(tile));
        _arr.append(product);
    }
    mList->setLayout(ProductTileList::layout());
    mList->setDataProvider(std::make_shared<platform::ListCollection>(tiles));
    mList->setVerticalScrollPosition(0);
    checkLoadingStatus();
    if (restore) {
        // The entry is cleared only when the delayed call runs, so a second fill within the wait
        // still reads the kept position, drops the earlier call and starts the wait anew.
        mRestore.cancel();
        // The list knows its height once laid out.
        mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS, [this, kept] {
            mList->setVerticalScrollPosition(kept);
            setEntry(QVariantMap());
        });
    }
}

void ProfileFavoritesScreen::checkLoadingStatus()
{
    if (!isBuilt())
        return;
    const bool empty = User::favoriteProducts().isEmpty();
    mList->setVisible(!empty);
    mList->setIncludeInLayout(!empty);
    if (empty && !mEmpty) {
        mEmpty = new ProfileFavoritesScreenEmptyFragment;
        mEmpty->setSize(width(), height());
        addChild(mEmpty);
    } else if (!empty && mEmpty) {
        removeChild(mEmpty, true);
    }
}

void ProfileFavoritesScreen::updateList()
{
    if (mList && mList->dataProvider() && mList->dataProvider()->length() > 0)
        mList->dataProvider()->updateAll();
}

void ProfileFavoritesScreen::keepState()
{
    // Without a list there is no position to read, so an unbuilt tab leaves the kept entry as it
    // was.
    if (mList)
        setEntry(QVariantMap{{SCROLL, mList->verticalScrollPosition()}});
}

void ProfileFavoritesScreen::list_eventHandler(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if (operation != Operations::ADD && operation != Operations::REMOVE)
        return;
    // The index comes from the tile, and _arr may have been refilled with fewer products since
    // that tile was made, hence the range check.
    const int index = data.value(QStringLiteral("item")).value<MenuTileItem>().index;
    if (index >= 0 && index < _arr.size())
        mAddToCart->apply(_arr[index], operation);
}

void ProfileFavoritesScreen::list_triggeredHandler(platform::Event& event)
{
    const MenuTileItem tile = event.data().value<MenuTileItem>();
    sendOperation({{QStringLiteral("operation"), Operations::OPEN},
                   {QStringLiteral("id"), tile.id},
                   {QStringLiteral("index"), tile.index},
                   {QStringLiteral("name"), tile.name}});
}

} // namespace app

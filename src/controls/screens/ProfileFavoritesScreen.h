#pragma once

#include "controls/components/ProductPopupOpener.h"
#include "controls/fragments/ProfileFavoritesScreenEmptyFragment.h"
#include "controls/screens/ProfileTabPage.h"
#include "models/ProductObject.h"
#include "platform/engine/AnimationHandle.h"

#include <QList>
#include <QPointer>

namespace platform {
class Event;
class List;
} // namespace platform

namespace app {

class AddToCart;

// The profile's favourite products as the menu's product tiles, in the server's order. A
// favourite the menu lacks is left out and the later ones still show; a tile's index is its
// place among the shown ones, as the card pager counts. Plus and minus go to the cart (or to
// the variant or modifier pop-up), a tap on a tile sends {operation "open", id, index, ...} on
// the tab container. The favourites are asked for when none are held, none were answered in
// this run and none are on their way; without favourites the empty block shows. The scroll
// position goes into the tab state when the profile keeps it, and comes back once.
class ProfileFavoritesScreen : public ProfileTabPage
{
    Q_OBJECT
public:
    static constexpr double RESTORE_SECONDS = 0.1;

    ProfileFavoritesScreen();
    ~ProfileFavoritesScreen() override;

    void commitData() override;
    void checkLoadingStatus() override;
    void updateList() override;
    void keepState() override;

    platform::List* list() const { return mList; }
    ProfileFavoritesScreenEmptyFragment* emptyBlock() const { return mEmpty; }

protected:
    void initialize() override;
    void draw() override;

private:
    void list_eventHandler(platform::Event& event);
    void list_triggeredHandler(platform::Event& event);

    platform::List* mList = nullptr;
    QPointer<ProfileFavoritesScreenEmptyFragment> mEmpty;
    QList<ProductObject> _arr;
    ProductPopupOpener mPopups;
    AddToCart* mAddToCart;
    platform::AnimationHandle mRestore;
};

} // namespace app

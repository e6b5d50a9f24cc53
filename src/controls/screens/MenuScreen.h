#pragma once

#include "controls/components/EmptyLevelSwitch.h"
#include "controls/components/ProductPopupOpener.h"
#include "controls/screens/BaseScreen.h"
#include "data/place/PlaceQueries.h"
#include "platform/engine/AnimationHandle.h"

#include <optional>

namespace platform {
class Event;
class List;
} // namespace platform

namespace app {

class AddToCart;

// One level of the menu ("menuScreen"): the sub-sections of a section as square tiles, or its
// products as tiles of the account's layout, else the empty-level block. Its data is the
// section (a CategoryObject, a section tile's MenuTileItem or the kept record); only id and
// name are read. A tap on a tile sends {screen "menuScreen", operation "open", item, type:
// 1 for a level of sections, 2 for products}; the tiles' "add" and "REMOVE" go through the
// add-to-cart decision. A cart change refreshes the tiles in place and the app-bar price.
// Kept for the way back: the section and the list's scroll position; a level built again while
// it shows (the shell's refresh) starts from the top.
class MenuScreen : public BaseScreen
{
    Q_OBJECT
public:
    // After the first data commit, when the level is built anew, its kept scroll position.
    static constexpr double RESTORE_SECONDS = 0.1;

    MenuScreen();

    void commitData() override;
    void cart_eventHandler() override;
    platform::ScreenProperties screenProperties() const override;

    platform::List* list() const { return mList; }
    // Null while the level has tiles.
    MenuScreenEmptyFragment* emptyFragment() const { return mLevel ? mLevel->emptyFragment() : nullptr; }

protected:
    void initialize() override;

private:
    void buildLevel();
    void list_eventHandler(platform::Event& event);
    void list_triggeredHandler(platform::Event& event);

    MenuElements _arr;
    platform::AnimationHandle mRestore;
    platform::List* mList = nullptr;
    std::optional<EmptyLevelSwitch> mLevel;
    ProductPopupOpener mPopups;
    AddToCart* mAddToCart;
};

} // namespace app

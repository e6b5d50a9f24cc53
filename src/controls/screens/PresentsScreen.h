#pragma once

#include "controls/components/EmptyLevelSwitch.h"
#include "controls/screens/BaseScreen.h"
#include "models/ProductObject.h"

#include <optional>

namespace platform {
class Event;
class List;
} // namespace platform

namespace app {

// The catalogue of the presents bought with points, in the presents order, as tiles of the
// account's product layout; the empty-level block when there is none. Plus and minus of a tile
// change its present's own cart line by one unit at its points price; a tap on a tile sends
// {screen "presentsScreen", operation "open", item: its PresentTileItem}. The app-bar counter
// and the tiles follow every cart change. Kept for the way back: {verticalScrollPosition, arr:
// the presents, list: the tile records}, which come back without being built again.
class PresentsScreen : public BaseScreen
{
    Q_OBJECT
public:
    PresentsScreen();

    void commitData() override;
    void cart_eventHandler() override;
    platform::ScreenProperties screenProperties() const override;

    platform::List* list() const { return mList; }
    // Null while there are presents.
    MenuScreenEmptyFragment* emptyFragment() const { return mLevel ? mLevel->emptyFragment() : nullptr; }

protected:
    void initialize() override;

private:
    void showTiles(qreal scrollPosition);
    void list_eventHandler(platform::Event& event);
    void list_triggeredHandler(platform::Event& event);

    QVariantList mPresents;
    QVariantList mTiles;
    platform::List* mList = nullptr;
    std::optional<EmptyLevelSwitch> mLevel;
};

} // namespace app

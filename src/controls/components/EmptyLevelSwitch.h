#pragma once

#include <QPointer>

#include <memory>

namespace platform {
class DisplayObject;
class List;
class ListCollection;
} // namespace platform

namespace app {

class MenuScreenEmptyFragment;

// Shows a screen's list, or in its place the empty-level block over the screen's content:
// the block is made when first needed and released when the list shows again.
class EmptyLevelSwitch
{
public:
    EmptyLevelSwitch(platform::DisplayObject* screen, platform::List* list);

    void showList(std::shared_ptr<platform::ListCollection> items);
    void showEmpty();
    // Null while the list shows.
    MenuScreenEmptyFragment* emptyFragment() const;

private:
    platform::DisplayObject* mScreen;
    platform::List* mList;
    QPointer<MenuScreenEmptyFragment> mEmpty;
};

} // namespace app

/*
 * Swaps a list and an empty-level block on the same screen, so that one of them shows at a time.
 * Both calls can be repeated in any order. The screen and list are held as plain pointers and must
 * outlive this object.
 */
#include "controls/components/EmptyLevelSwitch.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "controls/fragments/MenuScreenEmptyFragment.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"

namespace app {

EmptyLevelSwitch::EmptyLevelSwitch(platform::DisplayObject* screen, platform::List* list)
    : mScreen(screen), mList(list)
{
}

// Defined here because the conversion from QPointer needs the complete fragment type, which the
// header only declares.
MenuScreenEmptyFragment* EmptyLevelSwitch::emptyFragment() const
{
    return mEmpty;
}

void EmptyLevelSwitch::showList(std::shared_ptr<platform::ListCollection> items)
{
    mList->setVisible(true);
    mList->setIncludeInLayout(true);
    mList->setDataProvider(std::move(items));
    if (mEmpty)
        mScreen->removeChild(mEmpty, true);
    // Cleared at once, so that the next showEmpty() makes a new block whether or not the removed
    // one is already destroyed.
    mEmpty = nullptr;
}

void EmptyLevelSwitch::showEmpty()
{
    mList->setVisible(false);
    mList->setIncludeInLayout(false);
    // An empty collection lets go of the former level's rows while the list is hidden.
    mList->setDataProvider(std::make_shared<platform::ListCollection>());
    if (mEmpty)
        return;
    mEmpty = new MenuScreenEmptyFragment;
    mEmpty->setLayoutData(common::AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    mScreen->addChild(mEmpty);
}

} // namespace app

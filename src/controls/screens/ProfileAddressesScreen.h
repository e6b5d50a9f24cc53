#pragma once

#include "controls/screens/ProfileTabPage.h"
#include "platform/engine/AnimationHandle.h"

namespace common {
class ClIndicator;
}

namespace platform {
class List;
} // namespace platform

namespace app {

class MenuScreenEmptyFragment;

// The profile's saved delivery addresses, as the server keeps them (User's address history):
// a row per address with a delete button that asks the server at once to remove it; the row
// goes when the answer has removed the address. The rows are made again only when the number
// of addresses changes. The addresses are asked for while none have been answered since the
// last sign-out; a busy indicator shows while they are asked for, the empty picture and text
// when there are none. The list's scroll position is kept in the tab state across a covering
// screen and restored once, 0.1 s after the next fill.
class ProfileAddressesScreen : public ProfileTabPage
{
    Q_OBJECT
public:
    static constexpr double RESTORE_SECONDS = 0.1;

    ProfileAddressesScreen();

    void commitData() override;
    void checkLoadingStatus() override;

    platform::List* list() const { return mList; }
    common::ClIndicator* indicator() const { return mIndicator; }
    MenuScreenEmptyFragment* emptyBlock() const { return mEmpty; }

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void restoreScroll();

    platform::List* mList = nullptr;
    common::ClIndicator* mIndicator = nullptr;
    MenuScreenEmptyFragment* mEmpty = nullptr;
    platform::AnimationHandle mRestore;
};

} // namespace app

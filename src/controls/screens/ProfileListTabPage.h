#pragma once

#include "controls/screens/ProfileTabPage.h"
#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/List.h"

namespace common {
class ClIndicator;
}

namespace platform {
class Texture;
}

namespace app {

class MenuScreenEmptyFragment;

// A profile tab that lists records the server keeps for the guest: a card per record in a
// list over the whole tab, a busy indicator while they are asked for, and an empty picture and
// text when there are none. The list's scroll position is kept in the tab state when the tab
// is disposed and restored once, 0.1 s after a fill that asks for it.
class ProfileListTabPage : public ProfileTabPage
{
    Q_OBJECT
public:
    static constexpr double RESTORE_SECONDS = 0.1;

    platform::List* list() const { return mList; }
    common::ClIndicator* indicator() const { return mIndicator; }
    MenuScreenEmptyFragment* emptyBlock() const { return mEmpty; }

    void dispose() override;

protected:
    using ProfileTabPage::ProfileTabPage;

    struct Parts
    {
        platform::List::Factory renderer;
        const platform::Texture& emptyPicture;
        QString emptyMessageKey;
        // Lays out every row at once, in place of the rows in view.
        bool everyRow = false;
    };
    // Builds the list, the indicator and the empty block, and marks the tab built.
    void build(const Parts& parts);
    // Shows the indicator while loading, the list while there are records, and the empty block
    // only when neither shows.
    void showStatus(bool loading, bool listed);
    // Restores the kept scroll position, when there is one and no restore is pending yet.
    void restoreKeptScroll();

    void draw() override;

private:
    platform::List* mList = nullptr;
    common::ClIndicator* mIndicator = nullptr;
    MenuScreenEmptyFragment* mEmpty = nullptr;
    platform::AnimationHandle mRestore;
};

} // namespace app

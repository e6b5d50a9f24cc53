#pragma once

#include "platform/toolkit/Screen.h"

namespace platform {
class Event;
class GroupedList;
} // namespace platform

namespace app {

class NavigationDrawerHeaderFragment;

// The menu that slides in from the left over the screen stack: the header, and below it the
// blocks of NavigationDrawerBlocks for the active screen. The blocks are made anew each time
// the drawer is opened (commitData). A tap on an item sends "customEvent" whose data is the
// item itself, without a screen id.
class NavigationDrawer : public platform::Screen
{
    Q_OBJECT
public:
    // Set by the start-up when the guest chose among several delivery kinds before the account;
    // never reset. Adds the delivery item.
    inline static bool showDeliveryChoice = false;

    static constexpr qreal PHONE_MARGIN = 72;
    static constexpr qreal TABLET_SHARE = 0.6;

    // Rebuilds the blocks for the active screen and refreshes the header; nothing before the
    // drawer is built or while it is hidden.
    void commitData(const QString& screen = QStringLiteral(""));
    // Builds the drawer again with the live theme's colours and pictures; the blocks come back
    // with the next commitData.
    void updateStyles();

    bool isBuilt() const { return _isBuilt; }
    NavigationDrawerHeaderFragment* header() const { return mHeader; }
    platform::GroupedList* list() const { return mList; }

protected:
    void initialize() override;

private:
    void build();
    void list_triggeredHandler(platform::Event& event);

    NavigationDrawerHeaderFragment* mHeader = nullptr;
    platform::GroupedList* mList = nullptr;
    bool _isBuilt = false;
};

} // namespace app

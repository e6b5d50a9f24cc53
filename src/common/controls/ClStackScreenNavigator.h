#pragma once

#include "platform/toolkit/StackScreenNavigator.h"

namespace common {

// The app's screen stack: the toolkit's stack with findAndDestroy, which keeps a screen (the
// cart, the profile) from standing twice in it.
class ClStackScreenNavigator : public platform::StackScreenNavigator
{
    Q_OBJECT
public:
    // Drops every history entry of the id, from the top down. The active screen stays, and
    // nothing is disposed: history entries hold no screen.
    void findAndDestroy(const QString& id);
};

} // namespace common

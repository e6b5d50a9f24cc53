/*
 * Removes screens from the navigator's history by their id.
 */
#include "common/controls/ClStackScreenNavigator.h"

namespace common {

void ClStackScreenNavigator::findAndDestroy(const QString& id)
{
    auto& history = historyEntries();
    // Runs backwards so that a removal does not shift entries still to be checked; an empty
    // history starts at -1 and skips the loop.
    for (auto i = history.size() - 1; i >= 0; --i)
        if (history.at(i).id == id)
            history.removeAt(i);
}

} // namespace common

#pragma once

#include <QObject>

namespace common {
class ClStackScreenNavigator;
}

namespace app {

// For runs that nobody watches: a choice screen that has waited that long takes its
// preselected entry, as the guest's confirmation would.
class ChoicePilot : public QObject
{
    Q_OBJECT
public:
    ChoicePilot(common::ClStackScreenNavigator* navigator, double seconds);

private:
    common::ClStackScreenNavigator* mNavigator;
    int mMilliseconds;
};

} // namespace app

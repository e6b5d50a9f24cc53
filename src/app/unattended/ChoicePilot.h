#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace common {
class ClStackScreenNavigator;
}
namespace platform {
class DisplayObject;
class Stage;
} // namespace platform

namespace app {

// For runs that nobody watches: what waits on the guest for a whole period goes on as the
// guest's confirmation would make it. A choice screen takes its preselected entry, and the
// start notices move on to the next notice.
class ChoicePilot : public QObject
{
    Q_OBJECT
public:
    ChoicePilot(platform::Stage* stage, common::ClStackScreenNavigator* navigator, double seconds);

private:
    void tick();
    // What waits on the guest now: a choice screen or the start notices; null when nothing.
    platform::DisplayObject* waiting() const;

    platform::Stage* mStage;
    common::ClStackScreenNavigator* mNavigator;
    QTimer mTimer;
    QPointer<platform::DisplayObject> mSeen;
};

} // namespace app

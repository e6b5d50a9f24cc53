#pragma once

#include <QObject>
#include <QString>

namespace common {
class ClStackScreenNavigator;
}
namespace platform {
class Stage;
}

namespace app {

// Writes a PNG of the stage each time the active screen has changed: "<dir>/NN-<screen
// id>.png", numbered in order, when its transition is over, and again over the same file once
// the skins' fades have settled, if the screen is still active then. Works headless, as
// renders of the stage need no display.
class ScreenSnapshots : public QObject
{
    Q_OBJECT
public:
    ScreenSnapshots(platform::Stage* stage, common::ClStackScreenNavigator* navigator, const QString& dir);

    static constexpr int SETTLE_MS = 700;

    int count() const { return mCount; }
    // One more of the stage as it is now, named after the active screen with "-end".
    void takeLast();

private:
    void take();
    void write(const QString& name) const;

    platform::Stage* mStage;
    common::ClStackScreenNavigator* mNavigator;
    QString mDir;
    int mCount = 0;
    QString mPending;
};

} // namespace app

#pragma once

#include <QObject>
#include <QPointer>

namespace platform {
class DisplayObject;
class TouchEvent;
} // namespace platform

namespace app {

// The pressed look of a tappable row: its background fades in over 0.3 s when a touch begins
// on the row and out when that touch ends, wherever it ends. While one touch is followed,
// others are ignored. It belongs to its row.
class PressedBackground : public QObject
{
    Q_OBJECT
public:
    static constexpr double FADE_DURATION = 0.3;

    PressedBackground(platform::DisplayObject* row, platform::DisplayObject* background);

    int followedTouch() const { return _touchId; }

private:
    void this_touchHandler(platform::TouchEvent& event);
    void fadeTo(double alpha);

    QPointer<platform::DisplayObject> mBackground;
    int _touchId = -1;
};

} // namespace app

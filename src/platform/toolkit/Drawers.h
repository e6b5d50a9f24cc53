#pragma once

#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/HorizontalDrag.h"

namespace platform {

class DeviceKeyHandlers;
class TouchEvent;

// A content (usually the screen navigator) with a drawer on its left that opens above it. The
// drawer opens and closes by code, on the toggle event of the content (of the navigator's
// active screen when the content is a StackScreenNavigator), by a drag from the content's
// left edge when that gesture is on, and closes by a tap on the content or the back key. While
// the drawer is open or moving, the overlay skin lies over the content and takes its touches;
// the drawer is visible only then.
//
// Events: BEGIN_INTERACTION when the guest starts to drag the drawer, END_INTERACTION when he
// lets go, OPEN and CLOSE when the drawer has come to rest open or closed.
class Drawers : public Control
{
    Q_OBJECT
    Q_PROPERTY(qreal leftDrawerPosition READ leftDrawerPosition WRITE setLeftDrawerPosition)
public:
    static inline const QString BEGIN_INTERACTION = QStringLiteral("beginInteraction");
    static inline const QString END_INTERACTION = QStringLiteral("endInteraction");
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString CLOSE = QStringLiteral("close");

    enum class OpenGesture
    {
        None,
        // A drag that begins on the content's left edge.
        DragContentEdge,
    };

    static constexpr double DEFAULT_TOGGLE_DURATION = 0.25;
    // How close to the edge the open drag must begin, in points (a tenth of an inch).
    static constexpr qreal OPEN_GESTURE_EDGE = 16;
    // A drag let go faster than this (inches a second) opens or closes the drawer whatever its
    // position.
    static constexpr qreal MINIMUM_THROW_VELOCITY = 5;

    static StyleProviderSlot& globalStyleProvider();

    Drawers();

    DisplayObject* content() const { return mContent; }
    void setContent(DisplayObject* content);
    DisplayObject* leftDrawer() const { return mLeftDrawer; }
    void setLeftDrawer(DisplayObject* drawer);
    void setLeftDrawerToggleEventType(const QString& type);

    OpenGesture openGesture() const { return mOpenGesture; }
    void setOpenGesture(OpenGesture gesture) { mOpenGesture = gesture; }
    double toggleDuration() const { return mToggleDuration; }
    void setToggleDuration(double seconds) { mToggleDuration = seconds; }

    // Lies over the content while the drawer is open or moving, at its own alpha when the
    // drawer is fully open. By default a clear veil (Quad::veil).
    DisplayObject* overlaySkin() const { return mOverlaySkin; }
    void setOverlaySkin(DisplayObject* skin);

    // Where the drawer is heading: open, or closed.
    bool isLeftDrawerOpen() const { return mOpen; }
    void setLeftDrawerOpen(bool open, bool animated = true);
    void toggleLeftDrawer() { setLeftDrawerOpen(!mOpen); }
    // 0 closed to 1 open.
    qreal leftDrawerPosition() const { return mPosition; }
    void setLeftDrawerPosition(qreal position);

    // After a theme swap: the default overlay skin, then the look of the live theme again.
    void restyle();

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;

private:
    void attachToggleSource();
    void detachToggleSource();
    void touchHandler(TouchEvent& event);
    void dragTo(qreal offset);
    void release();
    void moveDrawerTo(qreal position, double seconds);
    void placeDrawer();
    qreal drawerWidth() const;

    QPointer<DisplayObject> mContent;
    QPointer<DisplayObject> mLeftDrawer;
    QPointer<DisplayObject> mOverlaySkin;
    qreal mOverlayAlpha = 0;
    QString mToggleEventType;
    QPointer<DisplayObject> mToggleSource;
    OpenGesture mOpenGesture = OpenGesture::DragContentEdge;
    double mToggleDuration = DEFAULT_TOGGLE_DURATION;
    bool mOpen = false;
    qreal mPosition = 0;
    AnimationHandle mAnimation;
    HorizontalDrag mDrag;
    qreal mPositionAtDragStart = 0;
    DeviceKeyHandlers* mKeys;
};

} // namespace platform

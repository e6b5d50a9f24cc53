#pragma once

#include <QString>
#include <QVariant>

namespace platform {

class EventDispatcher;

// One event of the synchronous dispatcher. Types are plain texts so that the app can
// define its own ("customEvent", "toggleMenu") next to the engine's.
class Event
{
public:
    static const QString ADDED_TO_STAGE;
    static const QString REMOVED_FROM_STAGE;
    static const QString TOUCH;
    static const QString TRIGGERED;
    static const QString CHANGE;
    static const QString COMPLETE;
    static const QString RESIZE;
    static const QString INITIALIZE;
    static const QString CREATION_COMPLETE;
    static const QString SCROLL;
    static const QString SCROLL_START;
    static const QString SCROLL_COMPLETE;
    static const QString IO_ERROR;
    static const QString KEY_DOWN;
    static const QString KEY_UP;
    // A mouse wheel turned over an object; bubbles, data is the distance in points (QPointF).
    // Sent as a WheelEvent, which also gives the pointer's position.
    static const QString WHEEL;

    explicit Event(const QString& type, bool bubbles = false, const QVariant& data = {});
    virtual ~Event() = default;

    const QString& type() const { return mType; }
    bool bubbles() const { return mBubbles; }
    const QVariant& data() const { return mData; }

    // The dispatcher the event was sent to, and the one whose listeners run now.
    EventDispatcher* target() const { return mTarget; }
    EventDispatcher* currentTarget() const { return mCurrentTarget; }
    template <class T> T* targetAs() const { return dynamic_cast<T*>(mTarget); }
    template <class T> T* currentTargetAs() const { return dynamic_cast<T*>(mCurrentTarget); }

    // Stops the way up the display tree after the current dispatcher's listeners.
    void stopPropagation() { mStopped = true; }
    // Stops at once: no further listener runs, not even on the current dispatcher.
    void stopImmediatePropagation() { mStopped = mStoppedImmediately = true; }
    bool isPropagationStopped() const { return mStopped; }
    bool isImmediatePropagationStopped() const { return mStoppedImmediately; }

    // A listener that consumed the event says so (the back key uses it).
    void preventDefault() { mDefaultPrevented = true; }
    bool isDefaultPrevented() const { return mDefaultPrevented; }

private:
    friend class EventDispatcher;

    QString mType;
    bool mBubbles;
    QVariant mData;
    EventDispatcher* mTarget = nullptr;
    EventDispatcher* mCurrentTarget = nullptr;
    bool mStopped = false;
    bool mStoppedImmediately = false;
    bool mDefaultPrevented = false;
};

} // namespace platform

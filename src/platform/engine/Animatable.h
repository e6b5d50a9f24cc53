#pragma once

#include <QObject>
#include <QPointer>

namespace platform {

// Something the frame clock advances: a tween, a delayed call, a playing clip. Every one has an
// owner; once the owner is disposed or destroyed the animatable is cancelled and never runs again.
class Animatable
{
public:
    explicit Animatable(QObject* owner);
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() = default;

    QObject* owner() const { return mOwner; }
    // Neither finished, nor cancelled, and its owner lives on.
    bool isActive() const;
    void cancel() { mDone = true; }

protected:
    friend class FrameClock;
    virtual void advanceTime(double seconds) = 0;
    void finish() { mDone = true; }

private:
    QPointer<QObject> mOwner;
    bool mHadOwner;
    bool mDone = false;
};

} // namespace platform

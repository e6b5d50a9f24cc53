#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

namespace platform {

class Control;

// The controls to validate before the next frame is painted, parents before children.
class ValidationQueue : public QObject
{
    Q_OBJECT
public:
    static ValidationQueue& instance();

    void enqueue(Control* control);
    // Validates everything queued now, and what gets queued meanwhile.
    void validateAll();
    bool isEmpty() const { return mQueue.isEmpty(); }

private:
    ValidationQueue() = default;

    QList<QPointer<Control>> mQueue;
    QSet<const Control*> mQueued;
    bool mScheduled = false;
    bool mValidating = false;
};

} // namespace platform

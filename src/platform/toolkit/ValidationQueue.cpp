#include "platform/toolkit/ValidationQueue.h"

#include "platform/toolkit/Control.h"

namespace platform {

namespace {
// A control that keeps invalidating itself is validated again in the next frame rather than
// locking the event loop.
constexpr int MOST_ROUNDS = 16;

int depth(const DisplayObject* object)
{
    int result = 0;
    for (auto* up = object->parentObject(); up; up = up->parentObject())
        ++result;
    return result;
}
} // namespace

ValidationQueue& ValidationQueue::instance()
{
    static ValidationQueue* queue = new ValidationQueue;
    return *queue;
}

void ValidationQueue::enqueue(Control* control)
{
    if (mQueued.contains(control))
        return;
    mQueued.insert(control);
    mQueue.append(control);
    if (!mScheduled && !mValidating) {
        mScheduled = true;
        QMetaObject::invokeMethod(this, &ValidationQueue::validateAll, Qt::QueuedConnection);
    }
}

void ValidationQueue::validateAll()
{
    if (mValidating)
        return;
    mScheduled = false;
    mValidating = true;
    for (int round = 0; round < MOST_ROUNDS && !mQueue.isEmpty(); ++round) {
        QList<std::pair<int, QPointer<Control>>> batch;
        for (const auto& control : std::as_const(mQueue))
            if (control)
                batch.append({depth(control), control});
        mQueue.clear();
        mQueued.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [level, control] : batch)
            if (control && !control->isDisposed())
                control->validate();
    }
    mValidating = false;
    if (!mQueue.isEmpty() && !mScheduled) {
        mScheduled = true;
        QMetaObject::invokeMethod(this, &ValidationQueue::validateAll, Qt::QueuedConnection);
    }
}

} // namespace platform

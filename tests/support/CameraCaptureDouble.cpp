/*
 * Plays a device camera for tests from one static script that all doubles share. capture() either
 * ends with the next scripted outcome on a later turn of the event loop or, when the list is
 * empty, joins the open captures, which settle() and cancel() take off again. However a capture
 * ends, the app hears of it through one of the signals captured, cancelled and failed.
 */
#include "support/CameraCaptureDouble.h"

#include "platform/device/DeviceServices.h"

#include <QPointer>
#include <QTimer>

namespace testkit {

namespace {

struct Script
{
    bool available = true;
    QList<CameraCaptureDouble::Outcome> next;
    // Oldest first. The pointers are guarded because a camera may be deleted while its capture is
    // open; its entry then reads as null and does not count as open.
    QList<QPointer<CameraCaptureDouble>> open;
    int captures = 0;
};

Script& state()
{
    static Script instance;
    return instance;
}

} // namespace

void CameraCaptureDouble::install(bool available)
{
    state() = Script();
    state().available = available;
    platform::DeviceServices::setCameraCaptureFactory([] { return std::make_unique<CameraCaptureDouble>(); });
}

void CameraCaptureDouble::script(const QList<Outcome>& outcomes)
{
    state().next = outcomes;
}

bool CameraCaptureDouble::settle(const Outcome& outcome)
{
    auto& open = state().open;
    while (!open.isEmpty()) {
        // The entry leaves the list before end() emits, so a slot that starts another capture
        // finds the list already up to date. Entries of deleted cameras are dropped on the way.
        const QPointer<CameraCaptureDouble> camera = open.takeFirst();
        if (camera) {
            camera->end(outcome);
            return true;
        }
    }
    return false;
}

int CameraCaptureDouble::captures()
{
    return state().captures;
}

int CameraCaptureDouble::openCount()
{
    int count = 0;
    for (const auto& camera : state().open)
        count += camera ? 1 : 0;
    return count;
}

bool CameraCaptureDouble::isAvailable() const
{
    return state().available;
}

void CameraCaptureDouble::capture()
{
    Script& s = state();
    ++s.captures;
    if (s.next.isEmpty()) {
        s.open.append(this);
        return;
    }
    // The outcome is taken now and not when the timer fires, so captures made in a row get theirs
    // in call order. With the camera as context, nothing is emitted once it is deleted.
    QTimer::singleShot(0, this, [this, outcome = s.next.takeFirst()] { end(outcome); });
}

void CameraCaptureDouble::cancel()
{
    if (state().open.removeAll(this) > 0)
        emit cancelled();
}

void CameraCaptureDouble::end(const Outcome& outcome)
{
    switch (outcome.kind) {
    case Outcome::Kind::Picture:
        emit captured(outcome.picture);
        break;
    case Outcome::Kind::Cancel:
        emit cancelled();
        break;
    case Outcome::Kind::Error:
        emit failed(QStringLiteral("scripted camera error"));
        break;
    }
}

} // namespace testkit

/*
 * Answers permission checks and requests from static state shared by all its checkers, so it does
 * not matter which checker the app asks. A request for the held permission waits in a queue until
 * the static answer() settles the oldest one, and from then on check() gives that decision.
 */
#include "support/HeldPermissionQuestion.h"

#include "platform/device/DeviceServices.h"

#include <QPointer>
#include <QTimer>

namespace testkit {

using platform::Permission;
using platform::PermissionStatus;

namespace {

struct Question
{
    QPointer<HeldPermissionQuestion> asker;
    platform::PermissionChecker::Answer answer;
};

struct State
{
    QList<Question> open;
    // Empty until the first answer. Each later answer overwrites it, so check() follows the latest
    // one.
    std::optional<bool> decided;
};

State& state()
{
    static State instance;
    return instance;
}

} // namespace

HeldPermissionQuestion::HeldPermissionQuestion(Permission held) : mHeld(held) {}

void HeldPermissionQuestion::install(Permission held)
{
    state() = State();
    platform::DeviceServices::setPermissionCheckerFactory(
        [held] { return std::make_unique<HeldPermissionQuestion>(held); });
}

int HeldPermissionQuestion::openCount()
{
    return int(state().open.size());
}

bool HeldPermissionQuestion::answer(bool granted)
{
    if (state().open.isEmpty())
        return false;
    // The question leaves the queue and the decision is stored before the callback runs, so a
    // check() made inside it sees the new status and a new request() is queued as a separate
    // question.
    const Question question = state().open.takeFirst();
    state().decided = granted;
    // An asker that has gone takes no answer, as on a phone.
    if (question.asker)
        question.answer(granted);
    return true;
}

PermissionStatus HeldPermissionQuestion::check(Permission permission) const
{
    if (permission != mHeld)
        return PermissionStatus::Granted;
    if (!state().decided)
        return PermissionStatus::NotDetermined;
    return *state().decided ? PermissionStatus::Granted : PermissionStatus::Denied;
}

void HeldPermissionQuestion::request(Permission permission, Answer answer)
{
    if (permission != mHeld) {
        // The answer comes only after request() has returned, and not at all if this checker is
        // deleted before then.
        QTimer::singleShot(0, this, [answer = std::move(answer)] { answer(true); });
        return;
    }
    state().open.append({this, std::move(answer)});
}

} // namespace testkit

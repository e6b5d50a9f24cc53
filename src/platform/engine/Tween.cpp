/*
 * Moves writable properties of an object from their current values to given end values. The entry
 * point builds the tween, takes the properties it moves away from older tweens of the same target,
 * and hands it to the frame clock. From then on the elapsed time decides the progress, and each
 * property has a channel that turns progress into a value.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/FrameClock.h"

namespace platform {

AnimationHandle Tween::to(QObject* target, double duration, const QList<Property>& properties,
                          TweenOptions options)
{
    auto tween = std::make_shared<Tween>(target, duration, properties, std::move(options));
    // Done before the new tween joins the clock, or it would take over its own channels.
    for (const auto& running : FrameClock::instance().active())
        if (auto* older = dynamic_cast<Tween*>(running.get()); older && older->mTarget == target)
            older->takeOver(*tween);
    if (tween->mDuration <= 0 && tween->mOptions.delay <= 0) {
        tween->advanceTime(0);
        return AnimationHandle(tween);
    }
    return FrameClock::instance().add(tween);
}

int Tween::countRunning(const QObject* target, const QByteArray& property)
{
    int count = 0;
    for (const auto& running : FrameClock::instance().active())
        if (auto* tween = dynamic_cast<Tween*>(running.get());
            tween && tween->mTarget == target && (property.isEmpty() || tween->moves(property)))
            ++count;
    return count;
}

Tween::Tween(QObject* target, double duration, const QList<Property>& properties, TweenOptions options)
    : Animatable(options.owner ? options.owner : target), mTarget(target), mDuration(duration),
      mOptions(std::move(options))
{
    if (!target) {
        cancel();
        return;
    }
    const QMetaObject* meta = target->metaObject();
    for (const auto& property : properties) {
        const int index = meta->indexOfProperty(property.name.constData());
        // A property that cannot be written is skipped; the others still move.
        if (index < 0 || !meta->property(index).isWritable()) {
            qWarning("Tween: %s has no writable property %s", meta->className(), property.name.constData());
            continue;
        }
        mChannels.append(Channel{meta->property(index), 0, property.to});
    }
}

bool Tween::moves(const QByteArray& property) const
{
    for (const auto& channel : mChannels)
        if (property == channel.property.name())
            return true;
    return false;
}

void Tween::takeOver(const Tween& newer)
{
    // A tween that has no channels to begin with loses nothing here and must not be cancelled by
    // the check below.
    if (mChannels.isEmpty())
        return;
    mChannels.removeIf([&newer](const Channel& channel) { return newer.moves(channel.property.name()); });
    if (mChannels.isEmpty())
        cancel();
}

// Runs when the delay is over, so the movement starts from the values the properties have then,
// not from those at creation.
void Tween::start()
{
    mStarted = true;
    for (auto& channel : mChannels)
        channel.from = channel.property.read(mTarget).toDouble();
}

void Tween::apply(double progress)
{
    const double eased = mOptions.easing.valueForProgress(progress);
    // From 10 to 30, an eased value of 0.25 writes 15. The last step writes the end value itself,
    // so neither rounding nor the curve's shape can leave the property beside it.
    for (const auto& channel : mChannels)
        channel.property.write(mTarget, progress >= 1 ? channel.to
                                                      : channel.from + (channel.to - channel.from) * eased);
}

void Tween::advanceTime(double seconds)
{
    if (!mTarget) {
        cancel();
        return;
    }
    mElapsed += seconds;
    if (mElapsed < mOptions.delay)
        return;
    if (!mStarted)
        start();
    // With a delay of 1 and a duration of 2, an elapsed time of 2 gives 0.5. The cap holds a late
    // frame at 1, and a duration of zero goes straight to 1 without a division.
    const double progress = mDuration > 0 ? std::min(1.0, (mElapsed - mOptions.delay) / mDuration) : 1.0;
    apply(progress);
    if (mOptions.onUpdate && isActive())
        mOptions.onUpdate();
    // Checked again because a property's setter or onUpdate may have cancelled the tween, and
    // onComplete must not run then.
    if (progress < 1 || !isActive())
        return;
    finish();
    if (mOptions.onComplete)
        mOptions.onComplete();
}

} // namespace platform

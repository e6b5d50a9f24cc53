/*
 * Defines the texts of the engine's event types and the constructor that every event starts from.
 */
#include "platform/engine/Event.h"

namespace platform {

// Listeners are looked up by this text alone, so two types with equal text would share their
// listeners. Statics of other source files must not read these while they are being initialised,
// as that order is not fixed.
const QString Event::ADDED_TO_STAGE = QStringLiteral("addedToStage");
const QString Event::REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");
const QString Event::TOUCH = QStringLiteral("touch");
const QString Event::TRIGGERED = QStringLiteral("triggered");
const QString Event::CHANGE = QStringLiteral("change");
const QString Event::COMPLETE = QStringLiteral("complete");
const QString Event::RESIZE = QStringLiteral("resize");
const QString Event::INITIALIZE = QStringLiteral("initialize");
const QString Event::CREATION_COMPLETE = QStringLiteral("creationComplete");
const QString Event::SCROLL = QStringLiteral("scroll");
const QString Event::SCROLL_START = QStringLiteral("scrollStart");
const QString Event::SCROLL_COMPLETE = QStringLiteral("scrollComplete");
const QString Event::IO_ERROR = QStringLiteral("ioError");
const QString Event::KEY_DOWN = QStringLiteral("keyDown");
const QString Event::KEY_UP = QStringLiteral("keyUp");
const QString Event::WHEEL = QStringLiteral("wheel");

// Target and current target stay null until a dispatcher delivers the event.
Event::Event(const QString& type, bool bubbles, const QVariant& data)
    : mType(type), mBubbles(bubbles), mData(data)
{
}

} // namespace platform

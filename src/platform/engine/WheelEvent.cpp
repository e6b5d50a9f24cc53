/*
 * Maps the pointer's position from stage coordinates into those of a given object.
 */
#include "platform/engine/WheelEvent.h"

#include "platform/engine/DisplayObject.h"

namespace platform {

QPointF WheelEvent::location(const DisplayObject* space) const
{
    return space ? space->mapFromScene(mPosition) : mPosition;
}

} // namespace platform

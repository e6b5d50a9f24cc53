#pragma once

#include "platform/engine/DisplayObject.h"

#include <QList>

namespace testkit {

// The objects of the class below the object on the display, depth first.
template <class T> QList<T*> below(const platform::DisplayObject* object)
{
    QList<T*> found;
    for (platform::DisplayObject* child : object->rawChildren()) {
        if (auto* typed = qobject_cast<T*>(child))
            found.append(typed);
        found.append(below<T>(child));
    }
    return found;
}

} // namespace testkit

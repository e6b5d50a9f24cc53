#pragma once

#include "platform/toolkit/layouts/LayoutBounds.h"

#include <QList>
#include <QObject>
#include <QSizeF>

namespace platform {

class DisplayObject;

// Places a container's items and tells the container's size. A layout may serve several
// containers; each lays out again when it sends changed().
class Layout : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Sizes and positions the items (in the container's coordinates) and gives the container's
    // size: the explicit one where given, else the measured one within the limits.
    virtual QSizeF layout(const QList<DisplayObject*>& items, const LayoutBounds& bounds) = 0;

    // Item sizes as the container sees them, with the item's scale. Setting one brings a
    // control up to date at once, so that what follows from it (wrapped text) is known.
    static qreal itemWidth(const DisplayObject* item);
    static qreal itemHeight(const DisplayObject* item);
    static void setItemWidth(DisplayObject* item, qreal width);
    static void setItemHeight(DisplayObject* item, qreal height);
    static qreal fit(qreal measured, qreal minimum, qreal maximum);

signals:
    void changed();

protected:
    // Stores a property value and announces the change when it differs (NaN equals NaN).
    template <class T> void set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        emit changed();
    }
    void set(qreal& field, qreal value);
};

} // namespace platform

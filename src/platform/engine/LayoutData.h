#pragma once

#include <QObject>

namespace platform {

// What a layout reads of one item beside its size (anchors, percent sizes). Layouts of the
// toolkit define the kinds; the item's parent lays out again at once when the data changes.
class LayoutData : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();

protected:
    // Stores a value (NaN meaning unset) and announces a change.
    void assign(qreal& field, qreal value);
};

} // namespace platform

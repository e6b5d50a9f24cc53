#pragma once

#include <QString>
#include <QVariant>

namespace platform {

class ListBase;

// What a list asks of the renderers it makes: they show one item at a time and are handed
// another one when they scroll out of view. A renderer that sends TRIGGERED (on a tap) makes
// its list send TRIGGERED with the item. In a grouped list the index is the row and the group
// and item indices say where the item lies; a plain list leaves them -1.
class ListItemRenderer
{
public:
    virtual ~ListItemRenderer() = default;

    virtual const QVariant& data() const = 0;
    virtual void setData(const QVariant& data) = 0;
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
    virtual ListBase* owner() const = 0;
    virtual void setOwner(ListBase* owner) = 0;
    virtual const QString& factoryID() const = 0;
    virtual void setFactoryID(const QString& id) = 0;
    virtual bool isSelected() const = 0;
    virtual void setSelected(bool selected) = 0;

    // Where the item lies in a grouped list.
    virtual void setLocation(int groupIndex, int itemIndex)
    {
        Q_UNUSED(groupIndex)
        Q_UNUSED(itemIndex)
    }
    // Whether the item can be chosen (spinner rows that are greyed but still reachable).
    virtual void setItemEnabled(bool enabled) { Q_UNUSED(enabled) }
};

} // namespace platform

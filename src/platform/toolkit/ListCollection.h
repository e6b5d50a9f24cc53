#pragma once

#include <QObject>
#include <QVariantList>

namespace platform {

// The items of a list, with notices of every change so that the list shows them at once.
// updateItemAt and updateAll tell the list that items changed inside (the same records with
// new values): it fills their renderers again without rebuilding anything.
class ListCollection : public QObject
{
    Q_OBJECT
public:
    explicit ListCollection(const QVariantList& items = {}, QObject* parent = nullptr);

    const QVariantList& items() const { return mItems; }
    int length() const { return int(mItems.size()); }
    QVariant itemAt(int index) const { return mItems.value(index); }
    int indexOf(const QVariant& item) const { return int(mItems.indexOf(item)); }

    void setItems(const QVariantList& items);
    void addItem(const QVariant& item) { addItemAt(item, length()); }
    void addItemAt(const QVariant& item, int index);
    void setItemAt(const QVariant& item, int index);
    void removeItemAt(int index);
    void removeAll();
    void updateItemAt(int index);
    void updateAll();

signals:
    void reset();
    void itemsAdded(int index, int count);
    void itemsRemoved(int index, int count);
    void itemReplaced(int index);
    void itemUpdated(int index);
    void allItemsUpdated();

private:
    QVariantList mItems;
};

} // namespace platform

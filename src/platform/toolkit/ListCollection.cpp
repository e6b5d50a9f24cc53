/*
 * Changes the stored items first and then emits one signal with the affected index or range, so a
 * directly connected slot already reads the new content.
 */
#include "platform/toolkit/ListCollection.h"

namespace platform {

ListCollection::ListCollection(const QVariantList& items, QObject* parent) : QObject(parent), mItems(items) {}

void ListCollection::setItems(const QVariantList& items)
{
    mItems = items;
    emit reset();
}

void ListCollection::addItemAt(const QVariant& item, int index)
{
    // Out-of-range positions are pulled in, not refused: with 3 items, 9 becomes 3 and -2 becomes
    // 0, and the signal carries the adjusted index.
    index = std::clamp(index, 0, length());
    mItems.insert(index, item);
    emit itemsAdded(index, 1);
}

void ListCollection::setItemAt(const QVariant& item, int index)
{
    if (index < 0 || index >= length())
        return;
    mItems[index] = item;
    emit itemReplaced(index);
}

void ListCollection::removeItemAt(int index)
{
    if (index < 0 || index >= length())
        return;
    mItems.removeAt(index);
    emit itemsRemoved(index, 1);
}

void ListCollection::removeAll()
{
    if (mItems.isEmpty())
        return;
    // Taken before the clear, since length() is 0 afterwards.
    const int count = length();
    mItems.clear();
    emit itemsRemoved(0, count);
}

void ListCollection::updateItemAt(int index)
{
    if (index >= 0 && index < length())
        emit itemUpdated(index);
}

void ListCollection::updateAll()
{
    emit allItemsUpdated();
}

} // namespace platform

/*
 * Answers the questions ListBase asks about its rows (how many, which data, which kind, which
 * renderer) from a flat collection, where a row is simply an item's index. The collection's
 * signals go straight to the row handlers of ListBase. A new collection, factory or factory-id
 * function resets all rows.
 */
#include "platform/toolkit/List.h"

#include "platform/toolkit/DefaultListItemRenderer.h"
#include "platform/toolkit/ListCollection.h"

namespace platform {

StyleProviderSlot& List::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

List::List() : mDefaultFactory([] { return new DefaultListItemRenderer; }) {}

List::~List() = default;

void List::setDataProvider(std::shared_ptr<ListCollection> collection)
{
    if (collection == mCollection)
        return;
    // The collection is shared and may live on elsewhere; its later changes must not move the rows
    // of the new one.
    if (mCollection)
        disconnect(mCollection.get(), nullptr, this, nullptr);
    mCollection = std::move(collection);
    if (ListCollection* c = mCollection.get()) {
        connect(c, &ListCollection::reset, this, &List::rowsReset);
        connect(c, &ListCollection::itemsAdded, this, &List::rowsInserted);
        connect(c, &ListCollection::itemsRemoved, this, &List::rowsRemoved);
        connect(c, &ListCollection::itemReplaced, this, &List::rowChanged);
        connect(c, &ListCollection::itemUpdated, this, &List::rowChanged);
        connect(c, &ListCollection::allItemsUpdated, this, &List::allRowsChanged);
    }
    rowsReset();
}

void List::setItemRendererFactory(Factory factory)
{
    mDefaultFactory = std::move(factory);
    rowsReset();
}

void List::setItemRendererFactory(const QString& id, Factory factory)
{
    mFactories.insert(id, std::move(factory));
    rowsReset();
}

void List::setFactoryIDFunction(std::function<QString(const QVariant&, int)> function)
{
    mFactoryID = std::move(function);
    rowsReset();
}

void List::setFactoryIDField(const QString& field)
{
    // An item that is no map, or lacks the field, gives an empty id and so usually the default
    // factory.
    setFactoryIDFunction([field](const QVariant& item, int) { return item.toMap().value(field).toString(); });
}

void List::setCustomItemRendererStyleName(const QString& name)
{
    // Read in createRenderer(), so it reaches renderers made from then on.
    mRendererStyleName = name;
}

QVariant List::selectedItem() const
{
    return rowData(selectedRow());
}

int List::rowCount() const
{
    return mCollection ? mCollection->length() : 0;
}

QVariant List::rowData(int row) const
{
    return mCollection ? mCollection->itemAt(row) : QVariant();
}

QString List::rowFactoryID(int row) const
{
    if (!mFactoryID)
        return QString();
    const QString id = mFactoryID(rowData(row), row);
    // Unregistered ids become the empty id, so that their rows share one pool and one typical size
    // with the other rows of the default factory.
    return mFactories.contains(id) ? id : QString();
}

DisplayObject* List::createRenderer(const QString& factoryID)
{
    const Factory& factory = mFactories.contains(factoryID) ? mFactories[factoryID] : mDefaultFactory;
    DisplayObject* renderer = factory();
    // Renderers that are no controls have no style name and stay as the factory made them.
    if (auto* control = qobject_cast<Control*>(renderer); control && !mRendererStyleName.isEmpty())
        control->setStyleName(mRendererStyleName);
    return renderer;
}

} // namespace platform

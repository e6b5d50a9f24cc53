/*
 * Shows grouped data in a list that knows only flat rows. The groups are flattened into a table of
 * (group, item) pairs, with item -1 for a header, and the row hooks that the base list calls look
 * their answers up there. The table depends on which groups have a header and on how many children
 * each has, so it is rebuilt when the data provider is set. Locations given from outside are
 * turned back into rows by searching the same table.
 */
#include "platform/toolkit/GroupedList.h"

#include "platform/toolkit/DefaultListItemRenderer.h"
#include "platform/toolkit/ListItemRenderer.h"

namespace platform {

namespace {
const QString HEADER = QStringLiteral("header");
const QString CHILDREN = QStringLiteral("children");
} // namespace

StyleProviderSlot& GroupedList::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

GroupedList::GroupedList()
    : mHeaderFactory([] { return new DefaultListItemRenderer; }),
      mDefaultFactory([] { return new DefaultListItemRenderer; })
{
}

void GroupedList::setDataProvider(const QVariantList& groups)
{
    mGroups = groups;
    flatten();
    rowsReset();
}

void GroupedList::setHeaderRendererFactory(Factory factory)
{
    mHeaderFactory = std::move(factory);
    rowsReset();
}

void GroupedList::setItemRendererFactory(Factory factory)
{
    mDefaultFactory = std::move(factory);
    rowsReset();
}

void GroupedList::setItemRendererFactory(const QString& id, Factory factory)
{
    mFactories.insert(id, std::move(factory));
    rowsReset();
}

void GroupedList::setFactoryIDFunction(std::function<QString(const QVariant&, int, int)> function)
{
    mFactoryID = std::move(function);
    rowsReset();
}

QVariantList GroupedList::groupItems(int group) const
{
    return mGroups.value(group).toMap().value(CHILDREN).toList();
}

QVariant GroupedList::itemAt(int group, int index) const
{
    return groupItems(group).value(index);
}

// An index outside the data changes nothing. The number of children stays the same, so the row
// table remains valid and one row is refreshed instead of the whole list.
void GroupedList::setItemAt(int group, int index, const QVariant& item)
{
    if (group < 0 || group >= mGroups.size() || index < 0 || index >= groupItems(group).size())
        return;
    // The maps and lists inside a QVariant come out as copies, so the changed list goes back into
    // its map and the map back into the group.
    QVariantMap block = mGroups.at(group).toMap();
    QVariantList children = block.value(CHILDREN).toList();
    children[index] = item;
    block.insert(CHILDREN, children);
    mGroups[group] = block;
    rowChanged(itemRow(group, index));
}

void GroupedList::updateItemAt(int group, int index)
{
    rowChanged(itemRow(group, index));
}

// With nothing selected the row is negative and the answer is -1, here and in selectedItemIndex().
int GroupedList::selectedGroupIndex() const
{
    const int row = selectedRow();
    return row >= 0 ? mRows.at(row).group : -1;
}

int GroupedList::selectedItemIndex() const
{
    const int row = selectedRow();
    return row >= 0 ? mRows.at(row).item : -1;
}

void GroupedList::setSelectedLocation(int group, int index)
{
    selectRow(itemRow(group, index));
}

int GroupedList::headerRow(int group) const
{
    for (int row = 0; row < int(mRows.size()); ++row)
        if (mRows[row].group == group && mRows[row].item < 0)
            return row;
    return -1;
}

// Gives -1 for a location that is not in the table. An index of -1 finds the group's header row,
// since headers are stored with that item number.
int GroupedList::itemRow(int group, int index) const
{
    for (int row = 0; row < int(mRows.size()); ++row)
        if (mRows[row].group == group && mRows[row].item == index)
            return row;
    return -1;
}

// A first group with a header and two children and a second one with one child and no header give
// the rows (0,-1), (0,0), (0,1), (1,0).
void GroupedList::flatten()
{
    mRows.clear();
    for (int group = 0; group < mGroups.size(); ++group) {
        const QVariantMap block = mGroups.at(group).toMap();
        // The key decides, not its value: a group with an empty header still gets a header row.
        if (block.contains(HEADER))
            mRows.push_back({group, -1});
        const int count = int(block.value(CHILDREN).toList().size());
        for (int item = 0; item < count; ++item)
            mRows.push_back({group, item});
    }
}

// A row outside the table gives an invalid QVariant, so selectedItem() can pass the row -1 of an
// empty selection.
QVariant GroupedList::rowData(int row) const
{
    if (row < 0 || row >= int(mRows.size()))
        return {};
    const Row& at = mRows[row];
    return at.item < 0 ? mGroups.at(at.group).toMap().value(HEADER) : itemAt(at.group, at.item);
}

// The row must be in the table; unlike rowData() this does not check it.
QString GroupedList::rowFactoryID(int row) const
{
    const Row& at = mRows[row];
    if (at.item < 0)
        return HEADER_FACTORY_ID;
    if (!mFactoryID)
        return QString();
    const QString id = mFactoryID(rowData(row), at.group, at.item);
    // An id without a registered factory becomes the null string, which createRenderer() serves
    // with the default factory.
    return mFactories.contains(id) ? id : QString();
}

DisplayObject* GroupedList::createRenderer(const QString& factoryID)
{
    if (factoryID == HEADER_FACTORY_ID) {
        DisplayObject* header = mHeaderFactory();
        // The style name goes only to headers that are Controls, and an empty name leaves the one
        // the factory gave.
        if (auto* control = qobject_cast<Control*>(header); control && !mHeaderStyleName.isEmpty())
            control->setStyleName(mHeaderStyleName);
        return header;
    }
    return mFactories.contains(factoryID) ? mFactories[factoryID]() : mDefaultFactory();
}

void GroupedList::prepareRenderer(ListItemRenderer* renderer, int row)
{
    const Row& at = mRows[row];
    renderer->setLocation(at.group, at.item);
}

bool GroupedList::isRowSelectable(int row) const
{
    return row >= 0 && row < int(mRows.size()) && mRows[row].item >= 0;
}

// A tap on a header stops here, so it neither selects nor triggers.
void GroupedList::rowTriggered(int row)
{
    if (isRowSelectable(row))
        ListBase::rowTriggered(row);
}

} // namespace platform

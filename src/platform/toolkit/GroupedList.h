#pragma once

#include "platform/toolkit/ListBase.h"

#include <functional>

namespace platform {

// A scrolling list of blocks: each group of its data is a map with a "header" (shown by a
// header renderer; a group without one has no header row) and "children" (its items, shown by
// item renderers of the kind the factory-id function names). Renderers learn the group and
// item index through setLocation. Only items are selected and trigger; TRIGGERED carries the
// item.
class GroupedList : public ListBase
{
    Q_OBJECT
public:
    using Factory = std::function<DisplayObject*()>;
    static inline const QString HEADER_FACTORY_ID = QStringLiteral("groupHeader");
    // The name header renderers get unless a custom one is given.
    static inline const QString DEFAULT_CHILD_STYLE_NAME_HEADER_RENDERER =
        QStringLiteral("grouped-list-header-renderer");

    static StyleProviderSlot& globalStyleProvider();

    GroupedList();

    const QVariantList& dataProvider() const { return mGroups; }
    void setDataProvider(const QVariantList& groups);
    void setHeaderRendererFactory(Factory factory);
    void setCustomHeaderRendererStyleName(const QString& name) { mHeaderStyleName = name; }
    void setItemRendererFactory(Factory factory);
    void setItemRendererFactory(const QString& id, Factory factory);
    void setFactoryIDFunction(std::function<QString(const QVariant& item, int group, int index)> function);

    int groupCount() const { return int(mGroups.size()); }
    QVariantList groupItems(int group) const;
    QVariant itemAt(int group, int index) const;
    // Replaces an item and shows it at once.
    void setItemAt(int group, int index, const QVariant& item);

    int selectedGroupIndex() const;
    int selectedItemIndex() const;
    void setSelectedLocation(int group, int index);
    QVariant selectedItem() const { return rowData(selectedRow()); }

    // The row of a group's header (-1 without one) or item.
    int headerRow(int group) const;
    int itemRow(int group, int index) const;

    // Fills every shown renderer again, in place (the items changed inside).
    void updateAll() { allRowsChanged(); }
    void updateItemAt(int group, int index);

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    int rowCount() const override { return int(mRows.size()); }
    QVariant rowData(int row) const override;
    QString rowFactoryID(int row) const override;
    DisplayObject* createRenderer(const QString& factoryID) override;
    void prepareRenderer(ListItemRenderer* renderer, int row) override;
    bool isRowSelectable(int row) const override;
    void rowTriggered(int row) override;

private:
    struct Row
    {
        int group;
        int item; // -1: the header
    };

    void flatten();

    QVariantList mGroups;
    std::vector<Row> mRows;
    Factory mHeaderFactory;
    QString mHeaderStyleName = DEFAULT_CHILD_STYLE_NAME_HEADER_RENDERER;
    Factory mDefaultFactory;
    QHash<QString, Factory> mFactories;
    std::function<QString(const QVariant&, int, int)> mFactoryID;
};

} // namespace platform

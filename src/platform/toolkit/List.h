#pragma once

#include "platform/toolkit/ListBase.h"

#include <functional>
#include <memory>

namespace platform {

class ListCollection;

// A scrolling list of the items of a collection. Each item is shown by a renderer of the
// kind the factory-id function (or field) names for it, made by the factory registered for
// that id (the default factory for the empty id or an unknown one; DefaultListItemRenderer
// when none is given):
//
//   list->setItemRendererFactory("product", [] { return new ProductTile; });
//   list->setItemRendererFactory("section", [] { return new SectionTile; });
//   list->setFactoryIDField("type");
//   list->setDataProvider(std::make_shared<ListCollection>(items));
//
// Renderers are named the custom item renderer style name when one is given.
class List : public ListBase
{
    Q_OBJECT
public:
    using Factory = std::function<DisplayObject*()>;

    static StyleProviderSlot& globalStyleProvider();

    List();
    ~List() override;

    ListCollection* dataProvider() const { return mCollection.get(); }
    void setDataProvider(std::shared_ptr<ListCollection> collection);

    void setItemRendererFactory(Factory factory);
    void setItemRendererFactory(const QString& id, Factory factory);
    void setFactoryIDFunction(std::function<QString(const QVariant& item, int index)> function);
    // The item's field that names its renderer kind.
    void setFactoryIDField(const QString& field);
    void setCustomItemRendererStyleName(const QString& name);

    int selectedIndex() const { return selectedRow(); }
    void setSelectedIndex(int index) { selectRow(index); }
    QVariant selectedItem() const;
    void scrollToDisplayIndex(int index, double seconds = 0) { scrollToRow(index, seconds); }

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    int rowCount() const override;
    QVariant rowData(int row) const override;
    QString rowFactoryID(int row) const override;
    DisplayObject* createRenderer(const QString& factoryID) override;

private:
    std::shared_ptr<ListCollection> mCollection;
    Factory mDefaultFactory;
    QHash<QString, Factory> mFactories;
    std::function<QString(const QVariant&, int)> mFactoryID;
    QString mRendererStyleName;
};

} // namespace platform

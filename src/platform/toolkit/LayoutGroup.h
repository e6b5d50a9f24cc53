#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/layouts/Layout.h"

#include <memory>

namespace platform {

// A control that places its children with a layout (or leaves them where they are without
// one) and, without an explicit size, takes the size of its content. A background skin, when
// set, lies behind the children and covers the whole group. The group lays out again at once
// when an item's layout data changes, and before the next frame when items come, go or resize.
class LayoutGroup : public Control
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    LayoutGroup();

    Layout* layout() const { return mLayout.get(); }
    void setLayout(std::shared_ptr<Layout> layout);

    DisplayObject* backgroundSkin() const { return mBackgroundSkin; }
    void setBackgroundSkin(DisplayObject* skin) { replaceSkin(mBackgroundSkin, skin); }

    // The children that the layout places.
    QList<DisplayObject*> layoutItems() const;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;
    void childResized(DisplayObject* child) override;
    void childLayoutChanged(DisplayObject* child) override;
    void childrenChanged() override;

    // Lays the items out within the bounds and gives the content's size.
    QSizeF layoutContent(const LayoutBounds& bounds);

private:
    std::shared_ptr<Layout> mLayout;
    QPointer<DisplayObject> mBackgroundSkin;
    bool mLayingOut = false;
};

} // namespace platform

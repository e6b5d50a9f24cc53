#pragma once

#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/Scroller.h"

namespace platform {

// A scroller whose content is its children, placed by its layout. Children added to the
// container go into the scrolled content; the raw children are its own parts (view port,
// background skin).
class ScrollContainer : public Scroller
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    ScrollContainer();

    Layout* layout() const;
    void setLayout(std::shared_ptr<Layout> layout);

    DisplayObject* addChildAt(DisplayObject* child, int index) override;
    void removeChild(DisplayObject* child, bool dispose = false) override;
    int numChildren() const override;
    DisplayObject* childAt(int index) const override;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    QSizeF layoutViewPort(qreal visibleWidth, qreal visibleHeight) override;

private:
    // The scrolled content; it tells the container when its items change.
    class Content;
    Content* mContent;
};

} // namespace platform

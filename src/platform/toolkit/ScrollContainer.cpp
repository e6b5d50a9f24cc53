#include "platform/toolkit/ScrollContainer.h"

#include "platform/toolkit/layouts/PaddedLayout.h"

namespace platform {

class ScrollContainer::Content : public LayoutGroup
{
public:
    explicit Content(ScrollContainer* owner) : mOwner(owner) {}

protected:
    void resized() override
    {
        LayoutGroup::resized();
        mOwner->invalidate(Invalidation::Layout);
    }
    void childrenChanged() override
    {
        LayoutGroup::childrenChanged();
        mOwner->invalidate(Invalidation::Layout);
    }
    void childResized(DisplayObject* child) override
    {
        LayoutGroup::childResized(child);
        mOwner->invalidate(Invalidation::Layout);
    }
    // A child shown or hidden with its room (a panel that opens).
    void childLayoutChanged(DisplayObject* child) override
    {
        LayoutGroup::childLayoutChanged(child);
        mOwner->invalidate(Invalidation::Layout);
    }

private:
    ScrollContainer* mOwner;
};

StyleProviderSlot& ScrollContainer::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

ScrollContainer::ScrollContainer() : mContent(new Content(this))
{
    setViewPort(mContent);
}

Layout* ScrollContainer::layout() const
{
    return mContent->layout();
}

void ScrollContainer::setLayout(std::shared_ptr<Layout> layout)
{
    mContent->setLayout(std::move(layout));
}

DisplayObject* ScrollContainer::addChildAt(DisplayObject* child, int index)
{
    return mContent->addChildAt(child, index);
}

void ScrollContainer::removeChild(DisplayObject* child, bool dispose)
{
    mContent->removeChild(child, dispose);
}

int ScrollContainer::numChildren() const
{
    return mContent->numChildren();
}

DisplayObject* ScrollContainer::childAt(int index) const
{
    return mContent->childAt(index);
}

QSizeF ScrollContainer::layoutViewPort(qreal visibleWidth, qreal visibleHeight)
{
    // The layout works in the visible area (justified rows take its width); the content is
    // as large as its items reach, as they are now.
    mContent->setWidth(visibleWidth);
    mContent->setHeight(visibleHeight);
    mContent->validate();
    // The layout's paddings also lie after the last item.
    auto* padded = qobject_cast<const PaddedLayout*>(layout());
    const QMarginsF pads = padded ? padded->paddings() : QMarginsF();
    QSizeF content = mContent->size();
    for (auto* item : mContent->layoutItems()) {
        const QRectF box = item->bounds();
        content = content.expandedTo(QSizeF(box.right() + pads.right(), box.bottom() + pads.bottom()));
    }
    return content;
}

} // namespace platform

#include "platform/engine/DisplayObject.h"

#include "platform/engine/DropShadowEffect.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/LayoutData.h"
#include "platform/engine/Stage.h"

#include <QGraphicsScene>

namespace platform {

DisplayObject::DisplayObject()
{
    setFlag(ItemHasNoContents);
}

DisplayObject::~DisplayObject()
{
    mDisposed = true;
    FrameClock::instance().cancelOwnedBy(this);
    // Qt deletes the child items after this body; they must not reach back into this object.
    for (auto* child : std::as_const(mChildren))
        child->mParent = nullptr;
    mChildren.clear();
    if (mParent) {
        mParent->mChildren.removeOne(this);
        mParent = nullptr;
    }
}

int DisplayObject::childIndex(const DisplayObject* child) const
{
    if (!child)
        return -1;
    for (int i = 0; i < numChildren(); ++i)
        if (childAt(i) == child)
            return i;
    return -1;
}

void DisplayObject::removeChildAt(int index, bool dispose)
{
    if (auto* child = childAt(index))
        removeChild(child, dispose);
}

void DisplayObject::removeChildren(bool dispose)
{
    while (numChildren() > 0)
        removeChildAt(numChildren() - 1, dispose);
}

DisplayObject* DisplayObject::childByName(const QString& name) const
{
    for (int i = 0; i < numChildren(); ++i)
        if (auto* child = childAt(i); child->name() == name)
            return child;
    return nullptr;
}

void DisplayObject::removeFromParent(bool dispose)
{
    if (mParent)
        mParent->removeRawChild(this, dispose);
    else if (dispose)
        this->dispose();
}

DisplayObject* DisplayObject::addRawChildAt(DisplayObject* child, int index)
{
    if (!child || child == this || child->mDisposed)
        return child;
    if (child->mParent == this) {
        mChildren.removeOne(child);
    } else if (child->mParent) {
        child->mParent->removeRawChild(child);
    }
    index = std::clamp(index, 0, int(mChildren.size()));
    mChildren.insert(index, child);
    const bool joined = child->mParent != this;
    child->mParent = this;
    // Qt stacks a new child item on top; from there it goes below its new upper neighbour.
    if (!joined)
        child->setParentItem(nullptr);
    child->setParentItem(this);
    if (index + 1 < mChildren.size())
        child->stackBefore(mChildren.at(index + 1));
    if (joined && mOnStage)
        child->setOnStage(true);
    childrenChanged();
    return child;
}

void DisplayObject::removeRawChild(DisplayObject* child, bool dispose)
{
    if (!child || child->mParent != this)
        return;
    if (child->mOnStage)
        child->setOnStage(false);
    mChildren.removeOne(child);
    child->mParent = nullptr;
    child->setParentItem(nullptr);
    if (child->scene())
        child->scene()->removeItem(child);
    childrenChanged();
    if (dispose)
        child->dispose();
}

DisplayObject* DisplayObject::rawChildAt(int index) const
{
    return index >= 0 && index < mChildren.size() ? mChildren.at(index) : nullptr;
}

Stage* DisplayObject::stage() const
{
    const DisplayObject* top = this;
    while (top->mParent)
        top = top->mParent;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

qreal DisplayObject::stageScaleFactor() const
{
    const Stage* top = stage();
    return top ? top->scaleFactor() : 1;
}

void DisplayObject::dispose()
{
    if (mDisposed)
        return;
    mDisposed = true;
    FrameClock::instance().cancelOwnedBy(this);
    removeFromParent();
    const auto children = mChildren;
    for (auto* child : children)
        child->dispose();
    removeEventListeners();
    deleteLater();
}

void DisplayObject::setWidth(qreal width)
{
    setBox(width, mHeight);
}

void DisplayObject::setHeight(qreal height)
{
    setBox(mWidth, height);
}

void DisplayObject::setSize(qreal width, qreal height)
{
    setWidth(width);
    setHeight(height);
}

QRectF DisplayObject::bounds() const
{
    return mapRectToParent(QRectF(0, 0, mWidth, mHeight));
}

void DisplayObject::setBox(qreal width, qreal height)
{
    width = std::isfinite(width) ? std::max<qreal>(0, width) : 0;
    height = std::isfinite(height) ? std::max<qreal>(0, height) : 0;
    if (width == mWidth && height == mHeight)
        return;
    prepareGeometryChange();
    mWidth = width;
    mHeight = height;
    resized();
    if (mParent)
        mParent->childResized(this);
}

void DisplayObject::setScaleX(qreal scale)
{
    mScaleX = scale;
    applyScale();
}

void DisplayObject::setScaleY(qreal scale)
{
    mScaleY = scale;
    applyScale();
}

void DisplayObject::applyScale()
{
    setTransform(QTransform::fromScale(mScaleX, mScaleY));
    if (mParent)
        mParent->childResized(this);
}

void DisplayObject::setIncludeInLayout(bool include)
{
    if (include == mIncludeInLayout)
        return;
    mIncludeInLayout = include;
    if (mParent)
        mParent->childLayoutChanged(this);
}

void DisplayObject::setLayoutData(std::shared_ptr<LayoutData> data)
{
    if (data == mLayoutData)
        return;
    if (mLayoutData)
        disconnect(mLayoutData.get(), nullptr, this, nullptr);
    mLayoutData = std::move(data);
    if (mLayoutData)
        connect(mLayoutData.get(), &LayoutData::changed, this, [this] {
            if (mParent && !mDisposed)
                mParent->childLayoutChanged(this);
        });
    if (mParent)
        mParent->childLayoutChanged(this);
}

bool DisplayObject::clipsChildren() const
{
    return flags().testFlag(ItemClipsChildrenToShape);
}

void DisplayObject::setClipsChildren(bool clip)
{
    setFlag(ItemClipsChildrenToShape, clip);
    // Qt tests only objects with contents of their own against the frame's area; a clipping
    // object outside it then leaves out its children, and its shadow, at once.
    if (clip)
        setFlag(ItemHasNoContents, false);
}

void DisplayObject::setDropShadow(const std::optional<DropShadow>& shadow)
{
    if (!shadow) {
        setGraphicsEffect(nullptr);
        return;
    }
    if (auto* effect = dropShadowEffect()) {
        effect->setShadow(*shadow);
        return;
    }
    setGraphicsEffect(new DropShadowEffect(*shadow));
    // Qt keeps where an object was painted, to repaint there when it moves, only for objects with
    // contents of their own, and the children keep where they were in the shadow's picture, not
    // in the window. A shadowed object counts as having contents, then, and keeps counting so
    // after its shadow goes, so that the area the shadow last covered is repainted.
    setFlag(ItemHasNoContents, false);
    applyShadowScale();
}

DropShadowEffect* DisplayObject::dropShadowEffect() const
{
    return qobject_cast<DropShadowEffect*>(graphicsEffect());
}

void DisplayObject::applyShadowScale()
{
    if (auto* effect = dropShadowEffect())
        effect->setDeviceScale(stageScaleFactor());
}

DisplayObject* DisplayObject::hitTest(const QPointF& point)
{
    if (!mTouchable || !isVisible())
        return nullptr;
    const bool inside = point.x() >= 0 && point.y() >= 0 && point.x() <= mWidth && point.y() <= mHeight;
    if (!inside && clipsChildren())
        return nullptr;
    for (auto i = mChildren.size() - 1; i >= 0; --i) {
        DisplayObject* child = mChildren.at(i);
        if (auto* hit = child->hitTest(child->mapFromParent(point)))
            return hit;
    }
    return inside && hitsOwnArea() ? this : nullptr;
}

QRectF DisplayObject::boundingRect() const
{
    return QRectF(0, 0, mWidth, mHeight);
}

void DisplayObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(painter);
    Q_UNUSED(option);
    Q_UNUSED(widget);
}

void DisplayObject::setOnStage(bool onStage)
{
    if (mOnStage == onStage)
        return;
    mOnStage = onStage;
    if (onStage) {
        applyShadowScale();
        addedToStage();
        dispatchEventWith(Event::ADDED_TO_STAGE);
    } else {
        removedFromStage();
        dispatchEventWith(Event::REMOVED_FROM_STAGE);
    }
    // The handlers may have added or removed children; those added are already on the stage.
    const auto children = mChildren;
    for (auto* child : children)
        if (child->mParent == this && mOnStage == onStage)
            child->setOnStage(onStage);
}

void DisplayObject::scaleFactorChanged()
{
    applyShadowScale();
}

void DisplayObject::broadcastScaleFactorChanged()
{
    scaleFactorChanged();
    for (auto* child : std::as_const(mChildren))
        child->broadcastScaleFactorChanged();
}

} // namespace platform

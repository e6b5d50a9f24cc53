#pragma once

#include "platform/engine/DropShadow.h"
#include "platform/engine/EventDispatcher.h"

#include <QGraphicsObject>

#include <memory>
#include <optional>

namespace platform {

class DropShadowEffect;
class LayoutData;
class Stage;

// A node of the display tree, in points. Children are kept in drawing order: the last one is
// drawn on top, and index 0 lies behind all others (where skins go). The box (width, height)
// is the object's own size before its scale; a plain container has the box it is given.
//
// Ownership: a child belongs to its parent. dispose() takes the object off its parent, disposes
// its children, cancels every tween and delayed call it owns and frees it once control returns
// to the event loop; listeners it registered elsewhere stop running at once.
class DisplayObject : public QGraphicsObject, public EventDispatcher
{
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(qreal width READ width WRITE setWidth)
    Q_PROPERTY(qreal height READ height WRITE setHeight)
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY)
public:
    DisplayObject();
    ~DisplayObject() override;

    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    // Children. Containers that hold their content in an inner object (scroll containers)
    // redirect these; the raw variants always act on the object's own children.
    DisplayObject* addChild(DisplayObject* child) { return addChildAt(child, numChildren()); }
    virtual DisplayObject* addChildAt(DisplayObject* child, int index) { return addRawChildAt(child, index); }
    virtual void removeChild(DisplayObject* child, bool dispose = false) { removeRawChild(child, dispose); }
    virtual int numChildren() const { return numRawChildren(); }
    virtual DisplayObject* childAt(int index) const { return rawChildAt(index); }
    int childIndex(const DisplayObject* child) const;
    void removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);
    DisplayObject* childByName(const QString& name) const;
    void removeFromParent(bool dispose = false);

    DisplayObject* addRawChildAt(DisplayObject* child, int index);
    void removeRawChild(DisplayObject* child, bool dispose = false);
    int numRawChildren() const { return int(mChildren.size()); }
    DisplayObject* rawChildAt(int index) const;
    const QList<DisplayObject*>& rawChildren() const { return mChildren; }

    DisplayObject* parentObject() const { return mParent; }
    bool isOnStage() const { return mOnStage; }
    Stage* stage() const;
    // The stage's pixels per point; 1 off the stage.
    qreal stageScaleFactor() const;

    virtual void dispose();
    bool isDisposed() const override { return mDisposed; }

    qreal width() const { return mWidth; }
    qreal height() const { return mHeight; }
    QSizeF size() const { return {mWidth, mHeight}; }
    virtual void setWidth(qreal width);
    virtual void setHeight(qreal height);
    void setSize(qreal width, qreal height);
    // The box in the parent's coordinates, with position and scale.
    QRectF bounds() const;

    qreal alpha() const { return opacity(); }
    void setAlpha(qreal alpha) { setOpacity(alpha); }
    qreal scaleX() const { return mScaleX; }
    qreal scaleY() const { return mScaleY; }
    void setScaleX(qreal scale);
    void setScaleY(qreal scale);

    // False: the object and its children are skipped by hit tests; touches reach what lies below.
    bool isTouchable() const { return mTouchable; }
    void setTouchable(bool touchable) { mTouchable = touchable; }

    bool includeInLayout() const { return mIncludeInLayout; }
    void setIncludeInLayout(bool include);
    LayoutData* layoutData() const { return mLayoutData.get(); }
    const std::shared_ptr<LayoutData>& sharedLayoutData() const { return mLayoutData; }
    void setLayoutData(std::shared_ptr<LayoutData> data);

    bool clipsChildren() const;
    void setClipsChildren(bool clip);

    void setDropShadow(const std::optional<DropShadow>& shadow);
    // The shadow's effect, a tween target for its distance, blur and alpha; null without shadow.
    DropShadowEffect* dropShadowEffect() const;

    // The deepest touchable object under the point (in this object's coordinates), or null.
    virtual DisplayObject* hitTest(const QPointF& point);

    // Brings a control up to date now; nothing to do for plain objects.
    virtual void validate() {}

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    // The box changes; controls call it with their measured size.
    void setBox(qreal width, qreal height);
    // Objects that draw something answer touches on their own box.
    virtual bool hitsOwnArea() const { return false; }

    virtual void addedToStage() {}
    virtual void removedFromStage() {}
    // A child's box, layout data or inclusion in layouts changed, or children came or went.
    virtual void childResized(DisplayObject* child) { Q_UNUSED(child); }
    virtual void childLayoutChanged(DisplayObject* child) { Q_UNUSED(child); }
    virtual void childrenChanged() {}
    // The stage's pixels per point changed; objects with pictures of their own redraw them.
    virtual void scaleFactorChanged();
    // The box changed.
    virtual void resized() {}

    EventDispatcher* bubbleParent() const override { return mParent; }

private:
    friend class Stage;

    void setOnStage(bool onStage);
    void broadcastScaleFactorChanged();
    void applyScale();
    void applyShadowScale();

    DisplayObject* mParent = nullptr;
    QList<DisplayObject*> mChildren;
    qreal mWidth = 0;
    qreal mHeight = 0;
    qreal mScaleX = 1;
    qreal mScaleY = 1;
    bool mTouchable = true;
    bool mIncludeInLayout = true;
    bool mOnStage = false;
    bool mDisposed = false;
    std::shared_ptr<LayoutData> mLayoutData;
};

} // namespace platform

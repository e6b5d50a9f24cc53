#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/TextFormat.h"

#include <QPointer>

namespace platform {

class Label;

// A bar with a title and items on its left and right (and optionally in its centre, in
// place of the title), over a background skin. Items sit a gap apart, inside the paddings,
// centred vertically; the title keeps the title gap to the side items and is centred in the
// bar where that leaves it room. An item that changes size is placed again. Each set of items
// is replaced whole: items that are not in the new set are disposed.
class Header : public Control
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    Header();

    const QString& title() const { return mTitle; }
    void setTitle(const QString& title);
    void setTitleFormat(const TextFormat& format);
    // Left, or centred in the bar (the default).
    void setTitleAlign(HorizontalAlign align);
    // The title is never wider than this, nor than the room between the side items.
    void setTitleMaxWidth(qreal width);

    const QList<DisplayObject*>& leftItems() const { return mLeft; }
    void setLeftItems(const QList<DisplayObject*>& items);
    const QList<DisplayObject*>& rightItems() const { return mRight; }
    void setRightItems(const QList<DisplayObject*>& items);
    const QList<DisplayObject*>& centerItems() const { return mCenter; }
    void setCenterItems(const QList<DisplayObject*>& items);

    void setGap(qreal gap);
    void setTitleGap(qreal gap);
    DisplayObject* backgroundSkin() const { return mBackgroundSkin; }
    void setBackgroundSkin(DisplayObject* skin);

    Label* titleRenderer() const { return mTitleRenderer; }

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;
    void childResized(DisplayObject* child) override;

private:
    void replaceItems(QList<DisplayObject*>& slot, const QList<DisplayObject*>& items);
    qreal rowWidth(const QList<DisplayObject*>& items) const;
    qreal placeRow(const QList<DisplayObject*>& items, qreal x, const QRectF& box) const;

    QString mTitle;
    std::optional<TextFormat> mTitleFormat;
    HorizontalAlign mTitleAlign = HorizontalAlign::Center;
    qreal mTitleMaxWidth = qInf();
    Label* mTitleRenderer;
    QList<DisplayObject*> mLeft;
    QList<DisplayObject*> mRight;
    QList<DisplayObject*> mCenter;
    qreal mGap = 0;
    qreal mTitleGap = 0;
    QPointer<DisplayObject> mBackgroundSkin;
    QSizeF mSkinSize{0, 0};
};

} // namespace platform

#include "platform/engine/Stage.h"

#include "platform/engine/StageView.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPointer>

namespace platform {

namespace {
QPointer<Stage>& latest()
{
    static QPointer<Stage> stage;
    return stage;
}
} // namespace

Stage::Stage(const QSizeF& size) : mScene(std::make_unique<QGraphicsScene>())
{
    mScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    mScene->addItem(this);
    setColor(Qt::black);
    setBox(size.width(), size.height());
    resized();
    setOnStage(true);
    latest() = this;
}

Stage::~Stage()
{
    // Taking the stage out of its scene would take every descendant out one by one, each at a
    // cost that grows with the scene. Its children become top items of the scene instead,
    // which goes with the stage and drops its index before it deletes them; only the childless
    // stage is taken out, as the scene would delete it too.
    for (DisplayObject* child : std::exchange(mChildren, {})) {
        child->mParent = nullptr;
        child->setParentItem(nullptr);
    }
    mScene->removeItem(this);
}

Stage* Stage::current()
{
    return latest();
}

void Stage::setScaleFactor(qreal scale)
{
    if (scale <= 0 || scale == mScaleFactor)
        return;
    mScaleFactor = scale;
    broadcastScaleFactorChanged();
}

QColor Stage::color() const
{
    return mScene->backgroundBrush().color();
}

void Stage::setColor(const QColor& color)
{
    mScene->setBackgroundBrush(color);
    for (QGraphicsView* view : mScene->views())
        StageView::coverWithColor(view, color);
}

DisplayObject* Stage::hitTest(const QPointF& point)
{
    if (auto* hit = DisplayObject::hitTest(point))
        return hit;
    return this;
}

QImage Stage::render() const
{
    const QSize pixels = (size() * mScaleFactor).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    mScene->render(&painter, QRectF(QPointF(), pixels), QRectF(QPointF(), size()));
    return image;
}

void Stage::resized()
{
    mScene->setSceneRect(QRectF(QPointF(), size()));
    dispatchEventWith(Event::RESIZE);
}

} // namespace platform

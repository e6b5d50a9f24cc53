/*
 * Shows a stage in a widget and feeds it the widget's input. Sizes flow through fitStage(), which
 * sets the view's transform and the stage's scale factor together. Touch, mouse and wheel
 * positions come back through toStage() into stage points, then go to the stage's touch processor
 * or, for the wheel, to the object hit. Keys are dispatched on the stage first and reach Qt's own
 * handling only if no listener prevented it.
 */
#include "platform/engine/StageView.h"

#include "platform/engine/KeyboardEvent.h"
#include "platform/engine/Stage.h"
#include "platform/engine/WheelEvent.h"

#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace platform {

StageView::StageView(Stage* stage, QWidget* parent)
    : QGraphicsView(stage->graphicsScene(), parent), mStage(stage)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setOptimizationFlag(QGraphicsView::DontAdjustForAntialiasing);
    // Without this attribute Qt sends the viewport no touch events, only mouse events made from
    // them.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    coverWithColor(this, stage->color());
    resize(stage->size().toSize());
    // The view can outlive its stage; the handlers check for null before using it.
    connect(stage, &QObject::destroyed, this, [this] { mStage = nullptr; });
}

void StageView::coverWithColor(QGraphicsView* view, const QColor& color)
{
    // Qt skips clearing the viewport before a paint when this is set, which only holds if the
    // background itself fills every pixel. A translucent colour therefore turns it off.
    view->viewport()->setAttribute(Qt::WA_OpaquePaintEvent, color.alpha() == 255);
}

void StageView::setStageFollowsView(bool follow)
{
    mFollowView = follow;
    fitStage();
}

void StageView::reserveTop(int pixels)
{
    // The margin shrinks the viewport, whose size fitStage() reads, so the fit comes after it.
    setViewportMargins(0, pixels, 0, 0);
    fitStage();
}

void StageView::fitStage()
{
    if (!mStage)
        return;
    const QSizeF area = viewport()->size();
    if (area.isEmpty())
        return;
    if (mFollowView)
        mStage->setSize(area.width(), area.height());
    // Read after the stage may have been resized. The smaller ratio keeps the whole stage visible:
    // 360 by 640 points in a 720 by 1000 viewport fit at 1.5625, and a device pixel ratio of 2
    // makes the scale factor 3.125.
    const qreal fit = std::min(area.width() / mStage->width(), area.height() / mStage->height());
    setTransform(QTransform::fromScale(fit, fit));
    mStage->setScaleFactor(fit * devicePixelRatioF());
}

QPointF StageView::toStage(const QPointF& viewPosition) const
{
    return viewportTransform().inverted().map(viewPosition);
}

bool StageView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return handleTouch(static_cast<QTouchEvent*>(event));
    case QEvent::Paint: {
        const bool handled = QGraphicsView::viewportEvent(event);
        // Emitted after the base class has painted, so listeners run once the frame is drawn.
        emit painted();
        return handled;
    }
    default:
        return QGraphicsView::viewportEvent(event);
    }
}

bool StageView::handleTouch(QTouchEvent* event)
{
    if (!mStage)
        return false;
    for (const QEventPoint& point : event->points()) {
        // Id 0 belongs to the mouse, so touch point 0 becomes 1.
        const int id = point.id() + 1;
        const QPointF position = toStage(point.position());
        const qint64 time = qint64(event->timestamp());
        // A cancelled sequence ends all its points, whatever their state; otherwise a stationary
        // point matches no branch and sends nothing.
        if (event->type() == QEvent::TouchCancel || point.state() == QEventPoint::Released)
            mStage->touches().process(id, TouchPhase::Ended, position, time);
        else if (point.state() == QEventPoint::Pressed)
            mStage->touches().process(id, TouchPhase::Began, position, time);
        else if (point.state() == QEventPoint::Updated)
            mStage->touches().process(id, TouchPhase::Moved, position, time);
    }
    event->accept();
    return true;
}

// The button test compares numbers: moves carry NoButton (0) and pass like LeftButton (1), while
// higher buttons are turned away.
bool StageView::handleMouse(QMouseEvent* event)
{
    // A mouse event made from a touch was already seen as that touch.
    if (!mStage || event->source() != Qt::MouseEventNotSynthesized || event->button() > Qt::LeftButton)
        return false;
    const QPointF position = toStage(event->position());
    const qint64 time = qint64(event->timestamp());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mStage->touches().process(0, TouchPhase::Began, position, time);
        break;
    case QEvent::MouseMove:
        // Only drags count as touches; a move without the left button held is not passed on.
        if (event->buttons() & Qt::LeftButton)
            mStage->touches().process(0, TouchPhase::Moved, position, time);
        break;
    case QEvent::MouseButtonRelease:
        mStage->touches().process(0, TouchPhase::Ended, position, time);
        break;
    default:
        break;
    }
    return true;
}

void StageView::mousePressEvent(QMouseEvent* event)
{
    // The stage gets the press first, and the scene's items still receive it afterwards whatever
    // the result.
    handleMouse(event);
    QGraphicsView::mousePressEvent(event);
}

void StageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    handleMouse(event);
    QGraphicsView::mouseDoubleClickEvent(event);
}

void StageView::mouseMoveEvent(QMouseEvent* event)
{
    handleMouse(event);
    QGraphicsView::mouseMoveEvent(event);
}

void StageView::mouseReleaseEvent(QMouseEvent* event)
{
    handleMouse(event);
    QGraphicsView::mouseReleaseEvent(event);
}

bool StageView::handleKey(QKeyEvent* event, const QString& type)
{
    if (!mStage)
        return false;
    // The event lives on the stack, so listeners must not keep a pointer to it after the dispatch.
    KeyboardEvent keyEvent(type, event->key(), event->modifiers());
    mStage->dispatchEvent(keyEvent);
    return keyEvent.isDefaultPrevented();
}

void StageView::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event, Event::KEY_DOWN))
        QGraphicsView::keyPressEvent(event);
}

void StageView::keyReleaseEvent(QKeyEvent* event)
{
    if (!handleKey(event, Event::KEY_UP))
        QGraphicsView::keyReleaseEvent(event);
}

void StageView::wheelEvent(QWheelEvent* event)
{
    if (!mStage)
        return;
    // A wheel notch (120) scrolls three lines of about twenty points.
    constexpr qreal POINTS_PER_NOTCH = 60;
    // The sign is flipped so that turning the wheel down gives a positive distance: a delta of
    // -120 becomes 60 points.
    const QPointF distance = -QPointF(event->angleDelta()) / 120 * POINTS_PER_NOTCH;
    const QPointF position = toStage(event->position());
    if (DisplayObject* target = mStage->hitTest(position)) {
        WheelEvent wheel(distance, position);
        target->dispatchEvent(wheel);
    }
    // Accepted without calling the base class, so neither the view nor a parent widget scrolls as
    // well.
    event->accept();
}

void StageView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // Each resize fits the stage anew, as the transform and scale factor depend on the viewport's
    // size.
    fitStage();
}

} // namespace platform

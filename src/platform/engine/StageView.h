#pragma once

#include <QGraphicsView>
#include <QTouchEvent>

namespace platform {

class Stage;

// The window that shows a stage: it fits the stage's points into its area, keeps the stage's
// scale factor at device pixels per point, and turns mouse, touch, wheel and key input into
// the stage's touches, wheel and keyboard events. The mouse is touch 0; fingers get ids from 1 up.
// Mouse input also goes on to the scene, so that native editors placed in it work.
class StageView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit StageView(Stage* stage, QWidget* parent = nullptr);

    Stage* stage() const { return mStage; }

    // A view of a scene whose colour is opaque needs no fill of its own before the scene's
    // background covers it: a full frame of pixels saved at every paint.
    static void coverWithColor(QGraphicsView* view, const QColor& color);

    // True: the stage takes the view's size in points (a phone's full screen) instead of
    // keeping its own size and being scaled to fit.
    void setStageFollowsView(bool follow);
    // Keeps that many pixels at the top of the window out of the stage's area (a phone's
    // status bar above the app).
    void reserveTop(int pixels);

signals:
    // A frame of the stage has been drawn into the window.
    void painted();

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // A press that comes within the double-click interval after another arrives as a double
    // click, and is as much the start of a touch.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitStage();
    QPointF toStage(const QPointF& viewPosition) const;
    bool handleTouch(QTouchEvent* event);
    bool handleMouse(QMouseEvent* event);
    bool handleKey(QKeyEvent* event, const QString& type);

    Stage* mStage;
    bool mFollowView = false;
};

} // namespace platform

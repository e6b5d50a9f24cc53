#pragma once

#include "platform/engine/DisplayObject.h"
#include "platform/engine/TouchProcessor.h"

#include <QColor>
#include <QImage>

#include <memory>

class QGraphicsScene;

namespace platform {

// The root of the display tree: a surface measured in points (a phone's 360x640 by default)
// with its own scene. The scale factor is the number of device pixels per point; pictures
// that the engine renders itself (text) are made at that resolution.
class Stage : public DisplayObject
{
    Q_OBJECT
public:
    static constexpr qreal DEFAULT_WIDTH = 360;
    static constexpr qreal DEFAULT_HEIGHT = 640;

    explicit Stage(const QSizeF& size = QSizeF(DEFAULT_WIDTH, DEFAULT_HEIGHT));
    ~Stage() override;

    // The stage made last that still exists.
    static Stage* current();

    QGraphicsScene* graphicsScene() const { return mScene.get(); }
    TouchProcessor& touches() { return mTouches; }

    qreal scaleFactor() const { return mScaleFactor; }
    void setScaleFactor(qreal scale);
    QColor color() const;
    void setColor(const QColor& color);

    // Touches that hit nothing else reach the stage.
    DisplayObject* hitTest(const QPointF& point) override;

    // The whole stage as a picture at the scale factor.
    QImage render() const;

protected:
    void resized() override;

private:
    std::unique_ptr<QGraphicsScene> mScene;
    TouchProcessor mTouches{this};
    qreal mScaleFactor = 1;
};

} // namespace platform

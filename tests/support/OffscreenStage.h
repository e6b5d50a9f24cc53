#pragma once

#include "platform/engine/Stage.h"
#include "platform/engine/StageView.h"

#include <QImage>

namespace testkit {

// A stage in an offscreen window for screen tests: 360x640 points shown at two pixels per
// point, like a phone, so that text and pictures are made at a phone's resolution.
class OffscreenStage
{
public:
    explicit OffscreenStage(const QSizeF& size = QSizeF(platform::Stage::DEFAULT_WIDTH,
                                                        platform::Stage::DEFAULT_HEIGHT),
                            qreal scale = 2);

    platform::Stage& stage() { return mStage; }
    platform::StageView& view() { return mView; }

    template <class T> T* add(T* object)
    {
        mStage.addChild(object);
        return object;
    }

    // Runs the validations that come before the next frame is painted.
    void validate();
    // The stage as the guest would see it now.
    QImage render();
    // The colour at a point of the stage, from a fresh render.
    QColor pixel(const QPointF& point);
    // Writes the render to <dir>/<name>.png, the dir being $OVL_PNG_DIR or <temp>/ovl-png,
    // and gives the file's path.
    QString savePng(const QString& name);

private:
    platform::Stage mStage;
    platform::StageView mView;
};

} // namespace testkit

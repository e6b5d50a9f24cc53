/*
 * Shows a stage in a view and turns it into images for screen tests. pixel() and savePng() both go
 * through render(), which validates first, so they see pending layout changes applied.
 */
#include "OffscreenStage.h"

#include "platform/toolkit/ValidationQueue.h"

#include <QDir>
#include <QGuiApplication>

namespace testkit {

OffscreenStage::OffscreenStage(const QSizeF& size, qreal scale) : mStage(size), mView(&mStage)
{
    // A view twice the stage's size fits the stage at two pixels per point.
    mView.resize((size * scale).toSize());
    mView.show();
    // Handles the events that showing and sizing the view have queued before the test uses the
    // stage.
    QCoreApplication::processEvents();
}

void OffscreenStage::validate()
{
    platform::ValidationQueue::instance().validateAll();
}

QImage OffscreenStage::render()
{
    validate();
    return mStage.render();
}

QColor OffscreenStage::pixel(const QPointF& point)
{
    const QImage image = render();
    // Points are scaled to image pixels: at two pixels per point, (10, 20.5) reads pixel (20, 41).
    const QPoint pixel = (point * mStage.scaleFactor()).toPoint();
    return image.pixelColor(pixel);
}

QString OffscreenStage::savePng(const QString& name)
{
    QString dir = qEnvironmentVariable("OVL_PNG_DIR");
    if (dir.isEmpty())
        dir = QDir::temp().filePath("ovl-png");
    // QImage::save() does not create folders, so the folder has to exist before the write.
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + ".png");
    render().save(path);
    return path;
}

} // namespace testkit

/*
 * Keeps a picture stretched over a window as a child widget, refitted whenever the window is
 * resized.
 */
#include "platform/engine/SplashOverlay.h"

#include <QEvent>
#include <QPainter>

namespace platform {

namespace {
constexpr int OVERLAP = 2;
} // namespace

SplashOverlay::SplashOverlay(QWidget* window, const QImage& picture) : QWidget(window), mPicture(picture)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A child is not told of its parent's resize, so the overlay watches the window's events.
    window->installEventFilter(this);
    cover();
    raise();
    show();
}

bool SplashOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        cover();
    return QWidget::eventFilter(watched, event);
}

void SplashOverlay::cover()
{
    // A 360 by 640 window gives a 364 by 644 overlay at (-2, -2).
    setGeometry(parentWidget()->rect().adjusted(-OVERLAP, -OVERLAP, OVERLAP, OVERLAP));
}

void SplashOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), mPicture);
}

} // namespace platform

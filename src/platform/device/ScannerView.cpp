/*
 * Paints the latest frame, a shade with a clear square over it and the square's corner marks, with
 * a cancel button below. A new frame only replaces the stored one and asks for a repaint; the
 * square is worked out from the current size at each painting, so a resize has to move nothing but
 * the button. The button and the keys end in the same cancel signal, and hiding the view is left
 * to its receiver.
 */
#include "platform/device/ScannerView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace platform {

namespace {

constexpr int BUTTON_HEIGHT = 56;
constexpr int MARGIN = 24;
constexpr int CORNER = 28;

} // namespace

ScannerView::ScannerView(const QString& cancelLabel, QWidget* host)
    : QWidget(host), mCancel(new QPushButton(cancelLabel, this)), mHost(host)
{
    // Holds because paintEvent first fills the whole rectangle with black, so Qt need not clear
    // the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    mCancel->setObjectName(QStringLiteral("camera_button_cancel"));
    mCancel->setCursor(Qt::PointingHandCursor);
    mCancel->setFlat(true);
    mCancel->setStyleSheet(QStringLiteral("QPushButton { color: white; background: rgba(0, 0, 0, 140);"
                                          " border: 1px solid rgba(255, 255, 255, 90); border-radius: 4px;"
                                          " font-size: 16px; font-weight: 500; padding: 0 24px; }"
                                          "QPushButton:pressed { background: rgba(255, 255, 255, 60); }"));
    connect(mCancel, &QPushButton::clicked, this, &ScannerView::cancelRequested);
    if (mHost)
        mHost->installEventFilter(this);
}

void ScannerView::showFrame(const QImage& frame)
{
    mFrame = frame;
    update();
}

void ScannerView::present()
{
    if (mHost) {
        setGeometry(mHost->rect());
        // The host may have gained children since the view was made, and they would lie on top of
        // it.
        raise();
        show();
    } else {
        showFullScreen();
    }
    // Without the focus the Escape and back keys would not reach keyPressEvent.
    setFocus();
}

QRect ScannerView::viewfinder() const
{
    // The button's strip is taken off the height twice, then seven tenths of the smaller dimension
    // are used. In a view of 400 by 800 that is min(400, 800 - 160) * 7 / 10 = 280, placed at x =
    // 60 and y = (800 - 80 - 280) / 2 = 220.
    const int side = std::min(width(), height() - 2 * (BUTTON_HEIGHT + MARGIN)) * 7 / 10;
    return {(width() - side) / 2, (height() - BUTTON_HEIGHT - MARGIN - side) / 2, side, side};
}

void ScannerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!mFrame.isNull()) {
        // Fills the view, cropping what does not fit, as a camera preview does.
        const QSize scaled = mFrame.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        // The offsets are zero or negative: a 640 by 480 frame in a 400 by 800 view grows to 1066
        // by 800 and starts at x = -333.
        const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(),
                           scaled.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, mFrame);
    }

    const QRect finder = viewfinder();
    QPainterPath shade;
    shade.addRect(rect());
    // Under the path's default odd-even fill the inner rectangle becomes a hole, so the square
    // stays unshaded.
    shade.addRect(finder);
    painter.fillPath(shade, QColor(0, 0, 0, 120));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::SquareCap));
    const QPoint corners[] = {finder.topLeft(), finder.topRight(), finder.bottomRight(), finder.bottomLeft()};
    // Signs in the order of the corners that turn both strokes inwards: right and down from the
    // top left, left and up from the bottom right.
    const int dx[] = {1, -1, -1, 1};
    const int dy[] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        painter.drawLine(corners[i], corners[i] + QPoint(dx[i] * CORNER, 0));
        painter.drawLine(corners[i], corners[i] + QPoint(0, dy[i] * CORNER));
    }
}

void ScannerView::resizeEvent(QResizeEvent*)
{
    const int buttonWidth = std::max(mCancel->sizeHint().width(), 160);
    mCancel->setGeometry((width() - buttonWidth) / 2, height() - BUTTON_HEIGHT - MARGIN, buttonWidth,
                         BUTTON_HEIGHT);
}

bool ScannerView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mHost && event->type() == QEvent::Resize)
        setGeometry(mHost->rect());
    return QWidget::eventFilter(watched, event);
}

void ScannerView::keyPressEvent(QKeyEvent* event)
{
    // The back key of a phone, Esc on a desktop.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back)
        emit cancelRequested();
    else
        QWidget::keyPressEvent(event);
}

} // namespace platform

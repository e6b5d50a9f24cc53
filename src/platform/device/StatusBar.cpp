/*
 * Draws the time and a battery in a strip at the top of a stage view, and can draw the same strip
 * onto a picture of the stage. The widget and the picture share one drawing routine, which derives
 * its sizes from the height of the area it gets. The strip follows the view by watching its resize
 * events, and a static pointer names the bar built last.
 */
#include "platform/device/StatusBar.h"

#include "platform/engine/Stage.h"
#include "platform/engine/StageView.h"

#include <QEvent>
#include <QPainter>
#include <QTime>

namespace platform {

namespace {

constexpr int CLOCK_REFRESH_MS = 10000;

StatusBar*& instance()
{
    static StatusBar* bar = nullptr;
    return bar;
}

} // namespace

StatusBar::StatusBar(StageView* view, Kind kind) : QWidget(view), mView(view), mKind(kind)
{
    instance() = this;
    // The strip covers part of the view, which must still get the clicks made there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (mKind == Kind::Android)
        mView->reserveTop(ANDROID_HEIGHT);
    view->installEventFilter(this);
    // The repaint reads the time afresh; nothing else would refresh an idle strip, which can thus
    // lag by about ten seconds.
    connect(&mClock, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    mClock.start(CLOCK_REFRESH_MS);
    place();
    raise();
    show();
}

StatusBar::~StatusBar()
{
    // A newer bar may have taken the place already, and its pointer must stay.
    if (instance() == this)
        instance() = nullptr;
}

StatusBar* StatusBar::current()
{
    return instance();
}

void StatusBar::setColor(const QString& webColor)
{
    const QColor color = QColor::fromString(webColor);
    mColor = color.isValid() ? color : QColor(Qt::black);
    update();
}

void StatusBar::setStyle(Style style, bool)
{
    mStyle = style;
    update();
}

QImage StatusBar::frame(const QImage& stage, qreal pixelsPerPoint) const
{
    const qreal scale = pixelsPerPoint;
    // At 2 pixels per point Android gets 48 extra rows above the stage. On iOS there are none, and
    // the strip's 40 rows go over the stage's top, so the stage has to be drawn first.
    const int above = qRound(spaceAbove() * scale);
    QImage picture(stage.width(), stage.height() + above, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawImage(QPointF(0, above), stage);
    const qreal height = (mKind == Kind::Android ? ANDROID_HEIGHT : IOS_HEIGHT) * scale;
    paint(painter, QRectF(0, 0, stage.width(), height));
    painter.end();
    return picture;
}

// A filter sees the resize before the view handles it, so placing at once would use the old
// mapping; the queued call runs afterwards.
bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    // After the view has fitted the stage to its new size.
    if (watched == mView && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &StatusBar::place, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void StatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, rect());
}

void StatusBar::place()
{
    if (mKind == Kind::Android) {
        setGeometry(0, 0, mView->width(), ANDROID_HEIGHT);
        return;
    }
    // Over the stage's top points, wherever the view has put the stage.
    const QPoint topLeft = mView->mapFromScene(QPointF(0, 0));
    // Mapping two corners gives the strip the stage's present scale: on a stage shown at 1.5 the
    // 20 points become 30 pixels.
    const QPoint bottomRight = mView->mapFromScene(QPointF(mView->stage()->width(), IOS_HEIGHT));
    // The mapping answers in the viewport's coordinates, but the strip is a child of the view
    // itself, so the viewport's position is added.
    const QPoint offset = mView->viewport()->pos();
    setGeometry(QRect(topLeft + offset, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())));
}

void StatusBar::paint(QPainter& painter, const QRectF& area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (mKind == Kind::Android)
        painter.fillRect(area, mColor);
    // Android's ink is white whatever the style; on iOS the style decides.
    const QColor ink =
        mKind == Kind::Android || mStyle == Style::Light ? QColor(Qt::white) : QColor(Qt::black);
    const qreal h = area.height();

    QFont font = painter.font();
    // Kept at 1 or more because QFont rejects a pixel size of zero.
    font.setPixelSize(qMax(1, qRound(h * 0.6)));
    font.setBold(mKind == Kind::Ios);
    painter.setFont(font);
    painter.setPen(ink);
    const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm"));
    const Qt::Alignment where = mKind == Kind::Ios ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    painter.drawText(area.adjusted(h * 0.6, 0, -h * 0.6, 0), where, time);

    // A battery, nearly full.
    const QRectF battery(area.right() - h * 1.6, area.top() + h * 0.3, h * 0.9, h * 0.4);
    painter.setPen(QPen(ink, qMax(1.0, h * 0.06)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(battery, h * 0.08, h * 0.08);
    // The charge: with h = 20 the outline is 18 by 8, and the fill starts 2 in from the left and
    // ends 5 before the right, 11 by 4.
    painter.fillRect(battery.adjusted(h * 0.1, h * 0.1, -h * 0.25, -h * 0.1), ink);
    // The battery's contact, centred on the right edge of the outline.
    painter.fillRect(QRectF(battery.right(), battery.center().y() - h * 0.08, h * 0.07, h * 0.16), ink);
    painter.restore();
}

} // namespace platform

#pragma once

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace platform {

class StageView;

// A phone's status bar on the desktop: a strip at the top of the window with the time, so that
// what the app sets on it shows. On Android it lies above the stage and takes a colour (black
// until one is set); on iOS it lies over the stage's top 20 points, where the app bar leaves
// room for it, without a background, its text dark or, in the light style, white. A window has
// at most one; current() finds it.
class StatusBar : public QWidget
{
    Q_OBJECT
public:
    enum class Kind
    {
        Android,
        Ios,
    };
    enum class Style
    {
        Default, // dark text
        Light,   // white text
    };

    static constexpr int ANDROID_HEIGHT = 24;
    static constexpr int IOS_HEIGHT = 20;

    StatusBar(StageView* view, Kind kind);
    ~StatusBar() override;

    // The window's status bar; null where the device shows none to style (a desktop).
    static StatusBar* current();

    Kind kind() const { return mKind; }
    // The window's height the strip takes above the stage: Android's, none on iOS.
    int spaceAbove() const { return mKind == Kind::Android ? ANDROID_HEIGHT : 0; }

    QColor color() const { return mColor; }
    // A web colour text such as "#1b5e20"; a text that names no colour gives black.
    void setColor(const QString& webColor);
    Style style() const { return mStyle; }
    // The stand-in changes at once, animated or not.
    void setStyle(Style style, bool animated);

    // The stage's picture, of that many pixels per point, as the phone shows it: below the strip
    // on Android, under its text on iOS.
    QImage frame(const QImage& stage, qreal pixelsPerPoint) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();
    // The strip in an area of its own proportions, in any unit.
    void paint(QPainter& painter, const QRectF& area) const;

    StageView* mView;
    Kind mKind;
    QColor mColor = Qt::black;
    Style mStyle = Style::Default;
    QTimer mClock;
};

} // namespace platform

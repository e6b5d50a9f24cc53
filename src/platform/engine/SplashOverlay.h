#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

// A picture laid over a window above everything its stage draws, as a phone's launch image
// covers the app until its first screen is up. It overlaps every edge by 2 pixels and takes
// no input. Not part of the stage: renders of the stage never show it.
class SplashOverlay : public QWidget
{
    Q_OBJECT
public:
    SplashOverlay(QWidget* window, const QImage& picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void cover();

    QImage mPicture;
};

} // namespace platform

#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QPushButton;

namespace platform {

// The code scanner's full-screen view: the camera picture, a viewfinder square, and the
// cancel button at the bottom. It covers the app's window when there is one, else it is a
// full-screen window of its own.
class ScannerView : public QWidget
{
    Q_OBJECT

public:
    explicit ScannerView(const QString& cancelLabel, QWidget* host = nullptr);

    void showFrame(const QImage& frame);
    // Covers the host, or fills the screen.
    void present();

    QPushButton* cancelButton() const { return mCancel; }
    // The viewfinder square in the view's coordinates.
    QRect viewfinder() const;

signals:
    void cancelRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage mFrame;
    QPushButton* mCancel;
    QPointer<QWidget> mHost;
};

} // namespace platform

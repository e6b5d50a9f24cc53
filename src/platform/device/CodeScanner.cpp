#include "platform/device/CodeScanner.h"

#include "platform/device/CodeReader.h"

#include <QApplication>

namespace platform {

CodeScanner::CodeScanner(std::unique_ptr<FrameSource> frames, QObject* parent)
    : QObject(parent), mFrames(std::move(frames))
{
    if (mFrames)
        connect(mFrames.get(), &FrameSource::frameReady, this, &CodeScanner::onFrame);
}

CodeScanner::~CodeScanner()
{
    close();
}

void CodeScanner::open(const CodeScannerSettings& settings)
{
    if (!mFrames || mView)
        return;
    mBeepOn = settings.beep;
    mView = new ScannerView(settings.cancelLabel, QApplication::activeWindow());
    mView->setAttribute(Qt::WA_DeleteOnClose);
    connect(mView, &ScannerView::cancelRequested, this, &CodeScanner::cancelled);
    mView->present();
    mSinceRead.invalidate();
    mFrames->start();
}

void CodeScanner::close()
{
    if (mFrames)
        mFrames->stop();
    if (mView)
        mView->close();
}

void CodeScanner::onFrame(const QImage& frame)
{
    if (!mView)
        return;
    mView->showFrame(frame);
    if (mSinceRead.isValid() && mSinceRead.elapsed() < READ_INTERVAL_MS)
        return;
    mSinceRead.start();
    const QString text = CodeReader::read(frame);
    if (text.isNull())
        return;
    if (mBeepOn)
        mBeep.play();
    close();
    emit scanned(text);
}

} // namespace platform

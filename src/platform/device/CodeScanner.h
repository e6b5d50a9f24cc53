#pragma once

#include "platform/device/FrameSource.h"
#include "platform/device/ScanBeep.h"
#include "platform/device/ScannerView.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <memory>

namespace platform {

struct CodeScannerSettings
{
    QString cancelLabel;
    bool beep = true;
};

// The platform's full-screen code scanner: it shows the frames of its source in the scanner
// view, reads each (a few a second at most), and on the first code plays the tone, reports
// the text and closes by itself. The cancel button (or the back key) reports a cancel.
class CodeScanner : public QObject
{
    Q_OBJECT

public:
    // Frames closer together than this are shown but not read.
    static constexpr int READ_INTERVAL_MS = 150;

    // Without a frame source (no camera) the scanner is not supported.
    explicit CodeScanner(std::unique_ptr<FrameSource> frames, QObject* parent = nullptr);
    ~CodeScanner() override;

    bool isSupported() const { return mFrames != nullptr; }
    // Shows the view over the active window and starts the frames.
    void open(const CodeScannerSettings& settings);
    void close();
    bool isOpen() const { return mView != nullptr; }
    ScannerView* view() const { return mView; }

signals:
    void scanned(const QString& text);
    void cancelled();

private:
    void onFrame(const QImage& frame);

    std::unique_ptr<FrameSource> mFrames;
    QPointer<ScannerView> mView;
    ScanBeep mBeep;
    bool mBeepOn = true;
    QElapsedTimer mSinceRead;
};

} // namespace platform

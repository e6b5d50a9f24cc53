#pragma once

#include <QBuffer>
#include <QObject>

#include <memory>

class QAudioSink;

namespace platform {

// The short tone of a successful read, made in memory so that no sound file ships with the
// app. Silent where the device has no audio output.
class ScanBeep : public QObject
{
    Q_OBJECT

public:
    static constexpr int FREQUENCY_HZ = 1800;
    static constexpr int DURATION_MS = 120;

    explicit ScanBeep(QObject* parent = nullptr);
    ~ScanBeep() override;

    void play();

private:
    std::unique_ptr<QAudioSink> mSink;
    QBuffer mTone;
};

} // namespace platform

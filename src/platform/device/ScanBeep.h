#pragma once

#include "platform/device/TonePlayer.h"

#include <QObject>

#include <memory>

namespace platform {

// The short tone of a successful read, through the media module, loaded with the first tone.
// Silent where the device has no audio output.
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
    std::unique_ptr<TonePlayer> mPlayer;
};

} // namespace platform

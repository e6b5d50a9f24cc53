#pragma once

#include "platform/device/TonePlayer.h"

#include <QBuffer>

#include <memory>

class QAudioSink;

namespace platform {

// Tones made in memory, so that no sound file ships with the app, played through Qt Multimedia.
class MultimediaTonePlayer : public TonePlayer
{
public:
    MultimediaTonePlayer();
    ~MultimediaTonePlayer() override;

    void play(int frequencyHz, int durationMs) override;

private:
    std::unique_ptr<QAudioSink> mSink;
    QBuffer mTone;
};

} // namespace platform

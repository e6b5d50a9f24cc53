#include "platform/device/media/MultimediaTonePlayer.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <cmath>
#include <numbers>

namespace platform {

namespace {

QByteArray tone(const QAudioFormat& format, int frequencyHz, int durationMs)
{
    const int frames = format.sampleRate() * durationMs / 1000;
    const int fade = frames / 10;
    QByteArray bytes;
    bytes.reserve(frames * format.bytesPerFrame());
    for (int i = 0; i < frames; ++i) {
        const double envelope = std::min({1.0, double(i) / fade, double(frames - i) / fade});
        const double value =
            0.4 * envelope * std::sin(2 * std::numbers::pi * frequencyHz * i / format.sampleRate());
        for (int channel = 0; channel < format.channelCount(); ++channel) {
            if (format.sampleFormat() == QAudioFormat::Float) {
                const float sample = static_cast<float>(value);
                bytes.append(reinterpret_cast<const char*>(&sample), sizeof sample);
            } else {
                const qint16 sample = static_cast<qint16>(value * 32767);
                bytes.append(reinterpret_cast<const char*>(&sample), sizeof sample);
            }
        }
    }
    return bytes;
}

} // namespace

MultimediaTonePlayer::MultimediaTonePlayer() = default;

MultimediaTonePlayer::~MultimediaTonePlayer() = default;

void MultimediaTonePlayer::play(int frequencyHz, int durationMs)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format = device.preferredFormat();
    if (format.sampleFormat() != QAudioFormat::Float && format.sampleFormat() != QAudioFormat::Int16)
        format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;
    if (mSink)
        mSink->stop();
    mTone.close();
    mTone.setData(tone(format, frequencyHz, durationMs));
    mTone.open(QIODevice::ReadOnly);
    mSink = std::make_unique<QAudioSink>(device, format);
    mSink->start(&mTone);
}

} // namespace platform

#pragma once

#include "platform/device/FrameSource.h"

#include <QStringList>
#include <QTimer>

namespace platform {

// Stands in for a camera on a desktop without one and in tests: shows the picture files in
// turn, the first at once and then one every interval, round and round. Files that cannot
// be read are skipped.
class PictureFrameSource : public FrameSource
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_INTERVAL_MS = 500;

    explicit PictureFrameSource(const QStringList& files, int intervalMs = DEFAULT_INTERVAL_MS,
                                QObject* parent = nullptr);

    void start() override;
    void stop() override;

private:
    void showNext();

    QStringList mFiles;
    qsizetype mNext = 0;
    QTimer mTimer;
};

} // namespace platform

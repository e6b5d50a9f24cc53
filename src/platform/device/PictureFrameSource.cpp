/*
 * Emits the pictures of a file list as frames, driven by a repeating timer between start and stop.
 * The place in the list survives a stop, so a restart goes on with the next file.
 */
#include "platform/device/PictureFrameSource.h"

namespace platform {

PictureFrameSource::PictureFrameSource(const QStringList& files, int intervalMs, QObject* parent)
    : FrameSource(parent), mFiles(files)
{
    mTimer.setInterval(intervalMs);
    connect(&mTimer, &QTimer::timeout, this, &PictureFrameSource::showNext);
}

void PictureFrameSource::start()
{
    if (mTimer.isActive() || mFiles.isEmpty())
        return;
    mTimer.start();
    // The first frame comes on the loop, as a camera's does.
    QTimer::singleShot(0, this, [this] {
        // A stop made before the loop gets here cancels the first frame.
        if (mTimer.isActive())
            showNext();
    });
}

void PictureFrameSource::stop()
{
    mTimer.stop();
}

void PictureFrameSource::showNext()
{
    // At most one pass over the list, so a list without a readable file ends with no frame instead
    // of looping for ever.
    for (qsizetype tried = 0; tried < mFiles.size(); ++tried) {
        const QImage picture(mFiles.at(mNext));
        mNext = (mNext + 1) % mFiles.size();
        if (!picture.isNull()) {
            emit frameReady(picture);
            return;
        }
    }
}

} // namespace platform

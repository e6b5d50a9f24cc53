/*
 * Uses a picture file as the photo camera and checks when and how often it reports. A capture only
 * asks for the picture; one of the signals captured, failed or cancelled answers it, the first two
 * from the event loop. The tests therefore attach their spies first, call the camera, and then let
 * the loop run.
 */
#include "platform/device/FileCameraCapture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::FileCameraCapture;

namespace {

const QString HUGE_DECLARED = OVL_FIXTURES_DIR "/device/huge-declared.png";

class FileCameraCaptureTest : public testing::Test
{
protected:
    QString writePicture(const QSize& size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = folder.filePath(QStringLiteral("photo.png"));
        picture.save(path);
        return path;
    }

    // The name ends in .png while the content is text, so the suffix alone must not make it a
    // picture.
    QString writeText()
    {
        const QString path = folder.filePath(QStringLiteral("notes.png"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("not a picture");
        return path;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(FileCameraCaptureTest, TakesThePictureLaterOnTheLoop)
{
    FileCameraCapture camera(writePicture({40, 30}));
    QSignalSpy captured(&camera, &platform::CameraCapture::captured);
    camera.capture();
    // A second request while one is pending adds no second picture.
    camera.capture();
    EXPECT_EQ(captured.count(), 0);
    ASSERT_TRUE(captured.wait(1000));
    EXPECT_EQ(captured[0][0].value<QImage>().size(), QSize(40, 30));
    // One more turn of the loop would bring out a second delivery, were one queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(captured.count(), 1);
}

TEST_F(FileCameraCaptureTest, FilesThatDoNotDecodeWithinTheLimitFail)
{
    const QList<std::pair<const char*, QString>> cases{
        {"missing", folder.filePath(QStringLiteral("none.jpg"))},
        {"no picture", writeText()},
        {"declares 20000 by 20000", HUGE_DECLARED},
    };
    // Each case has to end in failed, so that a caller is not left waiting.
    for (const auto& [name, path] : cases) {
        SCOPED_TRACE(name);
        FileCameraCapture camera(path);
        QSignalSpy failed(&camera, &platform::CameraCapture::failed);
        QSignalSpy captured(&camera, &platform::CameraCapture::captured);
        camera.capture();
        ASSERT_TRUE(failed.wait(1000));
        EXPECT_EQ(captured.count(), 0);
    }
}

TEST_F(FileCameraCaptureTest, ACancelledCaptureDeliversNothing)
{
    FileCameraCapture camera(writePicture({8, 8}));
    QSignalSpy captured(&camera, &platform::CameraCapture::captured);
    QSignalSpy cancelled(&camera, &platform::CameraCapture::cancelled);
    // With nothing pending, a cancel reports nothing.
    camera.cancel();
    EXPECT_EQ(cancelled.count(), 0);
    camera.capture();
    camera.cancel();
    EXPECT_EQ(cancelled.count(), 1);
    // The loop runs once more to show that the cancelled delivery does not arrive late.
    QCoreApplication::processEvents();
    EXPECT_EQ(captured.count(), 0);
    // A cancel ends one capture only; the same camera can take the next.
    camera.capture();
    EXPECT_TRUE(captured.wait(1000));
}

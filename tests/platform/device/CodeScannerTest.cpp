/*
 * Drives the scanner with picture files in place of a camera. The fixture saves pictures into a
 * temporary folder and builds a scanner over their paths; each test then opens it and follows its
 * signals while the event loop runs. The last test needs no scanner: it paints the view alone and
 * checks pixels of the result.
 */
#include "platform/device/CodeScanner.h"

#include "platform/device/PictureFrameSource.h"
#include "support/QrPicture.h"
#include "support/Wait.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using platform::CodeScanner;
using platform::PictureFrameSource;
using testkit::QrPicture;

namespace {

class CodeScannerTest : public testing::Test
{
protected:
    std::unique_ptr<CodeScanner> scannerOver(const QStringList& pictures)
    {
        // Slower than the reads, so that every picture is read.
        return std::make_unique<CodeScanner>(
            std::make_unique<PictureFrameSource>(pictures, CodeScanner::READ_INTERVAL_MS + 10));
    }

    QString picture(const QImage& image, const QString& name)
    {
        return QrPicture::save(image, folder.path(), name);
    }

    // The folder is a member, so the files outlast the scanner, a local of the test body that is
    // given only their paths.
    QTemporaryDir folder;
};

} // namespace

TEST_F(CodeScannerTest, WithoutFramesItIsNotSupportedAndNeverOpens)
{
    CodeScanner scanner(nullptr);
    EXPECT_FALSE(scanner.isSupported());
    scanner.open({"CANCEL", true});
    EXPECT_FALSE(scanner.isOpen());
}

TEST_F(CodeScannerTest, ShowsFramesUntilACodeIsReadThenClosesByItself)
{
    // The code comes third, after a grey picture without one and a path with no file, so the scan
    // has to get past both before it can report T-15.
    QImage empty(640, 480, QImage::Format_RGB32);
    empty.fill(QColor(90, 90, 90));
    const auto scanner = scannerOver({picture(empty, "empty.png"), folder.filePath("missing.png"),
                                      picture(QrPicture::photographed("T-15"), "code.png")});
    QSignalSpy scanned(scanner.get(), &CodeScanner::scanned);
    scanner->open({"ОТМЕНА", true});
    ASSERT_TRUE(scanner->isOpen());
    EXPECT_EQ(scanner->view()->cancelButton()->text(), "ОТМЕНА");
    EXPECT_TRUE(scanner->view()->isVisible());

    ASSERT_TRUE(scanned.wait(testkit::WAIT_LIMIT_MS));
    EXPECT_EQ(scanned.takeFirst().at(0).toString(), "T-15");
    // Closing is waited for separately, as the scanner may still be open when the signal arrives.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scanner->isOpen(); }, testkit::WAIT_LIMIT_MS));
    // Closed: no further frames are read.
    QTest::qWait(100);
    // takeFirst() emptied the spy, so a size of 0 means that no second scan was reported.
    EXPECT_EQ(scanned.size(), 0);
}

TEST_F(CodeScannerTest, CancelButtonAndBackKeyReportACancel)
{
    const auto scanner = scannerOver({picture(QrPicture::make("x"), "code.png")});
    QSignalSpy cancelled(scanner.get(), &CodeScanner::cancelled);
    scanner->open({"CANCEL", false});
    QTest::mouseClick(scanner->view()->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancelled.size(), 1);
    // The Escape key stands in for the back key. The count goes from 1 to 2, so the view still
    // takes the key after the click.
    QTest::keyClick(scanner->view(), Qt::Key_Escape);
    EXPECT_EQ(cancelled.size(), 2);
}

TEST_F(CodeScannerTest, ViewShowsTheFrameUnderTheViewfinderAndTheButtonBelow)
{
    platform::ScannerView view("CANCEL");
    view.resize(360, 640);
    view.showFrame(QrPicture::photographed("frame"));
    view.show();
    const QImage shot = view.grab().toImage();
    if (qEnvironmentVariableIsSet("OVL_PNG_DIR"))
        shot.save(QDir(qEnvironmentVariable("OVL_PNG_DIR")).filePath("scanner-view.png"));

    const QRect finder = view.viewfinder();
    EXPECT_TRUE(QRect(0, 0, 360, 640).contains(finder));
    EXPECT_EQ(finder.width(), finder.height());
    const QRect button = view.cancelButton()->geometry();
    EXPECT_GT(button.top(), finder.bottom());
    EXPECT_LE(button.bottom(), 640);
    // Outside the viewfinder the picture is shaded; the corner marks are white.
    EXPECT_LT(qGray(shot.pixel(5, 5)), qGray(QImage(QrPicture::photographed("frame")).pixel(5, 5)));
    // Ten pixels right of the top left corner lies on a corner mark.
    EXPECT_EQ(shot.pixelColor(finder.topLeft() + QPoint(10, 0)), QColor(Qt::white));
}

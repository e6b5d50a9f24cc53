#include <QApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include <unistd.h>

// One Qt application for the whole test program, always offscreen, and never
// touching the real user folders.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The web engine's sandbox cannot start for root (as on CI); for anyone else it stays on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QApplication::setOrganizationName("ovenlark-tests");
    QApplication::setApplicationName("ovenlark-tests");
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

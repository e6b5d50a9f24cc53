#include <QApplication>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include <unistd.h>

// The sanitizers read these before main, so every test program runs with the same checks
// however it is started.
extern "C" {

// The web engine's own library (Chromium) frees objects through a base of another size, which
// AddressSanitizer would report from inside it; that one check is off.
const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:"
           "new_delete_type_mismatch=0";
}

const char* __lsan_default_options() { return "print_suppressions=0"; }

// Allocations that system libraries keep for the life of the process. The web engine ends its
// browser contexts after the event loop has stopped, so they outlive tests.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libQt6WebEngineCore.so\n";
}

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
}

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

#include "platform/web/WebView.h"

#include "support/OffscreenStage.h"
#include "support/Wait.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace platform;

namespace {

constexpr int WAIT_MS = 30000;

bool engineLoaded()
{
    void* engine = dlopen("libQt6WebEngineCore.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (engine)
        dlclose(engine);
    return engine != nullptr;
}

QStringList warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(message);
}

} // namespace

// This program does not link the web engine, as the app does not: the first view loads it, set
// up as the engine asks of a late load, and shows its page.
TEST(WebModuleLoaderTest, TheFirstViewLoadsTheEngineWhichThenShowsItsPage)
{
    ASSERT_FALSE(engineLoaded()) << "the program starts without the engine";
    testkit::OffscreenStage stage;
    const QtMessageHandler before = qInstallMessageHandler(keepWarnings);
    WebView* view = stage.add(new WebView);
    qInstallMessageHandler(before);
    EXPECT_TRUE(engineLoaded());
    // Headless, without OpenGL, the engine warns of that as it does when linked.
    EXPECT_EQ(warnings.filter(QStringLiteral("initialized from a plugin")), QStringList())
        << "the engine's set-up for a late load holds";

    view->setSize(360, 640);
    int loads = 0;
    QObject::connect(view, &WebView::loaded, [&] { ++loads; });
    view->loadHtml("<html><body style='margin:0;background:#00aa00'></body></html>");
    ASSERT_TRUE(testkit::waitUntil([&] { return loads == 1; }, WAIT_MS));
    view->setLive(true);
    EXPECT_TRUE(testkit::waitUntil(
        [&] {
            const QImage shown = view->grab().toImage();
            return !shown.isNull() && shown.pixelColor(360, 640) == QColor(0, 0xaa, 0);
        },
        WAIT_MS));
    view->dispose();
}

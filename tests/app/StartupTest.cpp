#include "app/Startup.h"

#include "ShellFixture.h"
#include "support/Wait.h"
#include "values/Screens.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

using app::Startup;
using app::StartupOptions;

class StartupTest : public ShellFixture
{
protected:
    StartupOptions options(const QStringList& arguments)
    {
        const QStringList all = QStringList{"ovenlark", "--settings", OVL_FIXTURES_DIR "/app/deployment.json",
                                            "--api-url", server.apiUrl()} +
                                arguments;
        QString problem;
        std::optional<StartupOptions> parsed = StartupOptions::parse(all, &problem);
        EXPECT_TRUE(parsed) << problem.toStdString();
        return parsed.value_or(StartupOptions());
    }

    QStringList snapshots() const { return QDir(shots.path()).entryList({"*.png"}, QDir::Files, QDir::Name); }

    QTemporaryDir shots;
};

TEST_F(StartupTest, StartsUnderTheSplashAndWritesASnapshotOfEachScreen)
{
    Startup startup(options({"--size", "320x480", "--snapshot", shots.path()}));
    QString problem;
    ASSERT_TRUE(startup.start(&problem)) << problem.toStdString();
    EXPECT_EQ(startup.main(), nullptr);
    EXPECT_EQ(startup.stage().size(), QSizeF(320, 480));

    ASSERT_TRUE(testkit::waitUntil([&] { return startup.main() != nullptr; }, 2000));
    EXPECT_TRUE(startup.isSplashShown());
    ASSERT_TRUE(testkit::waitUntil([&] { return !startup.isSplashShown(); }, 2000));
    EXPECT_FALSE(startup.main()->activeScreenId().isEmpty());

    ASSERT_TRUE(testkit::waitUntil([&] { return snapshots().contains("03-mainScreen.png"); }, WAIT_MS));
    EXPECT_EQ(snapshots().mid(0, 3),
              (QStringList{"01-loadScreen.png", "02-themeScreen.png", "03-mainScreen.png"}));
    const QImage first(QDir(shots.path()).filePath("01-loadScreen.png"));
    EXPECT_EQ(first.size() / first.devicePixelRatio(), QSize(320, 480));
}

TEST_F(StartupTest, RefusesASettingsFileItCannotRead)
{
    StartupOptions unreadable = options({});
    unreadable.settingsFile = "/no/such/settings.json";
    Startup startup(unreadable);
    QString problem;
    EXPECT_FALSE(startup.start(&problem));
    EXPECT_TRUE(problem.contains("/no/such/settings.json"));
}

} // namespace

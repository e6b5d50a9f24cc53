/*
 * Feeds command lines to StartupOptions::parse() and checks the values, the refusals and the
 * server addresses that follow from them. A good line gives a filled optional; a bad one gives an
 * empty optional and writes the reason to the problem string. The addresses are worked out
 * afterwards by serverAddresses(), which combines the given options with the defaults.
 */
#include "app/startup/StartupOptions.h"

#include "values/Deployment.h"

#include <gtest/gtest.h>

namespace {

using app::StartupOptions;

// Puts a program name in front, so the rows list only the arguments that follow it. Callers that
// expect success can leave problem null.
std::optional<StartupOptions> parse(const QStringList& arguments, QString* problem = nullptr)
{
    return StartupOptions::parse(QStringList{"ovenlark"} + arguments, problem);
}

TEST(StartupOptionsTest, ReadsEveryOption)
{
    const std::optional<StartupOptions> options = parse(
        {"--size", "320x480", "--settings", "/tmp/s.json", "--snapshot", "/tmp/shots", "--quit-after", "2.5",
         "--auto-choose", "1", "--quit-on", "mainScreen", "--device", "ios", "--start-trace", "/tmp/trace"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->size, QSize(320, 480));
    EXPECT_EQ(options->settingsFile, "/tmp/s.json");
    EXPECT_EQ(options->snapshotDir, "/tmp/shots");
    EXPECT_DOUBLE_EQ(options->quitAfter, 2.5);
    EXPECT_DOUBLE_EQ(options->autoChoose, 1);
    EXPECT_EQ(options->quitOnScreen, "mainScreen");
    EXPECT_EQ(options->device, platform::DeviceProfile::Kind::Ios);
    EXPECT_EQ(options->startTraceFile, "/tmp/trace");

    // An empty line is valid. The default quitAfter of 0 can only come from leaving the option
    // out, since "--quit-after 0" is refused below.
    const std::optional<StartupOptions> defaults = parse({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->size, QSize(360, 640));
    EXPECT_EQ(defaults->quitAfter, 0);
    EXPECT_TRUE(defaults->snapshotDir.isEmpty());
    EXPECT_EQ(defaults->device, std::nullopt);
}

TEST(StartupOptionsTest, RefusesWhatItCannotRead)
{
    // The second value is only a part of the expected message, so the wording around it may change
    // without breaking a row.
    const QList<std::pair<QStringList, const char*>> rows{
        {{"--size", "360"}, "--size takes WxH"},
        {{"--size", "wide"}, "--size takes WxH"},
        {{"--quit-after", "0"}, "--quit-after takes a number"},
        {{"--auto-choose", "soon"}, "--auto-choose takes a number"},
        {{"--colour", "red"}, "Unknown option"},
        {{"stray"}, "unexpected argument stray"},
        {{"--push-opened", "{}"}, "--push-opened needs --push-socket"},
        {{"--device", "tablet"}, "no device named tablet"},
    };
    for (const auto& [arguments, expected] : rows) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QString problem;
        EXPECT_FALSE(parse(arguments, &problem));
        EXPECT_TRUE(problem.contains(expected)) << problem.toStdString();
    }
}

TEST(StartupOptionsTest, AnApiAddressAlsoTakesOverTheReachabilityProbe)
{
    // Starts from the built-in addresses, whatever an earlier test may have left in this static
    // state.
    app::Deployment::reset();
    const QString tiles = "http://127.0.0.1:18080/tiles/{z}/{x}/{y}.png";
    // Giving only an API address empties the reachability address instead of keeping the default,
    // which would probe a different server. An explicit reachability address wins in either case,
    // and the tile address changes only through its own option.
    const struct
    {
        QStringList arguments;
        QString api;
        QString reachability;
        QString tiles;
    } rows[] = {
        {{}, "http://127.0.0.1:18080/api/", "http://127.0.0.1:18080/", tiles},
        {{"--api-url", "http://127.0.0.1:9/api/"}, "http://127.0.0.1:9/api/", "", tiles},
        {{"--api-url", "http://127.0.0.1:9/api/", "--reachability-url", "http://127.0.0.1:8/"},
         "http://127.0.0.1:9/api/",
         "http://127.0.0.1:8/",
         tiles},
        {{"--reachability-url", "http://127.0.0.1:8/"},
         "http://127.0.0.1:18080/api/",
         "http://127.0.0.1:8/",
         tiles},
        {{"--tile-url", "http://127.0.0.1:9/t/{z}/{x}/{y}"},
         "http://127.0.0.1:18080/api/",
         "http://127.0.0.1:18080/",
         "http://127.0.0.1:9/t/{z}/{x}/{y}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        const app::ServerAddresses addresses = parse(row.arguments)->serverAddresses();
        EXPECT_EQ(addresses.api, row.api);
        EXPECT_EQ(addresses.reachability, row.reachability);
        EXPECT_EQ(addresses.tiles, row.tiles);
    }
}

} // namespace

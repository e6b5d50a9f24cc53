/*
 * Turns the command line into a StartupOptions value, or into no value and a problem text. parse
 * declares the options, reads the arguments and checks them in turn, stopping at the first
 * failure; the device options are applied after the app's own have passed. serverAddresses later
 * lays the given addresses over those of the deployment settings, so these must be in force before
 * it is called.
 */
#include "app/startup/StartupOptions.h"

#include "platform/device/DeviceOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace app {

namespace {

const QString SIZE = QStringLiteral("size");
const QString SETTINGS = QStringLiteral("settings");
const QString API_URL = QStringLiteral("api-url");
const QString REACHABILITY_URL = QStringLiteral("reachability-url");
const QString TILE_URL = QStringLiteral("tile-url");
const QString SNAPSHOT = QStringLiteral("snapshot");
const QString QUIT_AFTER = QStringLiteral("quit-after");
const QString QUIT_ON = QStringLiteral("quit-on");
const QString AUTO_CHOOSE = QStringLiteral("auto-choose");
const QString START_TRACE = QStringLiteral("start-trace");

std::optional<QSize> parseSize(const QString& text)
{
    // Anchored at both ends, with two to four digits a side: "360x640" gives 360 and 640, while
    // "5x640" and "360x640x2" do not match.
    static const QRegularExpression form(QStringLiteral("^(\\d{2,4})x(\\d{2,4})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

// A number of seconds above 0.
std::optional<double> parseSeconds(const QString& text)
{
    bool ok = false;
    const double seconds = text.toDouble(&ok);
    if (!ok || !(seconds > 0))
        return std::nullopt;
    return seconds;
}

} // namespace

std::optional<StartupOptions> StartupOptions::parse(const QStringList& arguments, QString* problem)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The ordering app for the guests of a restaurant."));
    parser.addHelpOption();
    parser.addOptions({
        {SIZE, QStringLiteral("The window in points, 360x640 by default."), QStringLiteral("WxH")},
        {SETTINGS, QStringLiteral("Deployment settings in place of the built-in ones."),
         QStringLiteral("file")},
        {API_URL, QStringLiteral("The API address; the reachability monitor then probes it too."),
         QStringLiteral("url")},
        {REACHABILITY_URL, QStringLiteral("The address the reachability monitor probes."),
         QStringLiteral("url")},
        {TILE_URL, QStringLiteral("The road map's tiles, {z}, {x} and {y} standing for the tile."),
         QStringLiteral("template")},
        {SNAPSHOT, QStringLiteral("Write a PNG of the stage whenever the active screen has changed."),
         QStringLiteral("dir")},
        {QUIT_AFTER, QStringLiteral("End the run after that many seconds."), QStringLiteral("seconds")},
        {QUIT_ON, QStringLiteral("End the run as soon as that screen is active."), QStringLiteral("screen")},
        {AUTO_CHOOSE,
         QStringLiteral("Go on as the guest would where a choice or the start notices wait that long."),
         QStringLiteral("seconds")},
        {START_TRACE,
         QStringLiteral("At the end of the run, write when the start reached each of its steps."),
         QStringLiteral("file")},
    });
    // Must come before the parse, which fails on options it has not been told of.
    platform::DeviceOptions::addTo(parser);

    auto fail = [problem](const QString& text) -> std::optional<StartupOptions> {
        // A caller that does not want the text may pass null.
        if (problem)
            *problem = text;
        return std::nullopt;
    };
    // parse reports a bad argument through its return value, whereas QCommandLineParser::process
    // would print the error and end the program itself.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // parse does not act on the help option by itself. showHelp prints the text and exits the
    // process, so nothing below runs.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        return fail(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    StartupOptions options;
    if (parser.isSet(SIZE)) {
        const std::optional<QSize> size = parseSize(parser.value(SIZE));
        if (!size)
            return fail(QStringLiteral("--size takes WxH, such as 360x640"));
        options.size = *size;
    }
    // Each name is paired with a pointer to its field in options. "--quit-after 2.5" writes 2.5
    // through the pointer; an option that is not set leaves the field at its default.
    for (const auto& [name, target] :
         {std::pair{QUIT_AFTER, &options.quitAfter}, {AUTO_CHOOSE, &options.autoChoose}}) {
        if (!parser.isSet(name))
            continue;
        const std::optional<double> seconds = parseSeconds(parser.value(name));
        if (!seconds)
            return fail(QStringLiteral("--%1 takes a number of seconds above 0").arg(name));
        *target = *seconds;
    }
    // value gives an empty string for an option that was not set, so empty means "not given" in
    // these fields, and serverAddresses relies on that.
    options.settingsFile = parser.value(SETTINGS);
    options.apiUrl = parser.value(API_URL);
    options.reachabilityUrl = parser.value(REACHABILITY_URL);
    options.tileUrl = parser.value(TILE_URL);
    options.snapshotDir = parser.value(SNAPSHOT);
    options.quitOnScreen = parser.value(QUIT_ON);
    options.startTraceFile = parser.value(START_TRACE);

    // Comes after the checks above, so a command line refused there, for a bad --size for
    // instance, applies no device options.
    const QString deviceProblem = platform::DeviceOptions::apply(parser);
    if (!deviceProblem.isEmpty())
        return fail(deviceProblem);
    options.device = platform::DeviceOptions::device(parser);
    return options;
}

ServerAddresses StartupOptions::serverAddresses() const
{
    ServerAddresses addresses = ServerAddresses::fromDeployment();
    // The order of the overrides matters. A given API address clears the deployment's reachability
    // address, so the monitor falls back to the API; a given reachability address is set
    // afterwards and survives. With --api-url A alone the result is A and empty, with
    // --reachability-url B added it is A and B, and with B alone the deployment's API address
    // stays.
    if (!apiUrl.isEmpty()) {
        addresses.api = apiUrl;
        addresses.reachability.clear();
    }
    if (!reachabilityUrl.isEmpty())
        addresses.reachability = reachabilityUrl;
    if (!tileUrl.isEmpty())
        addresses.tiles = tileUrl;
    return addresses;
}

} // namespace app

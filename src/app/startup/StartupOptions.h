#pragma once

#include "app/startup/ServerAddresses.h"
#include "platform/device/DeviceProfile.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// The command line of the app:
//   --size WxH                 the window, in points (360x640 by default)
//   --settings FILE            deployment settings in place of the built-in ones
//   --api-url URL              the API address; the reachability monitor then probes it too
//   --reachability-url URL     the address the reachability monitor probes
//   --tile-url TEMPLATE        the road map's tiles, "{z}", "{x}" and "{y}" standing for the tile
//   --snapshot DIR             a PNG of the stage each time the active screen has changed
//   --quit-after SECONDS       ends the run
//   --quit-on SCREEN           ends the run as soon as that screen is active (start-up timing)
//   --auto-choose SECONDS      what waits that long on the guest (a choice screen, the start
//                              notices) goes on by itself, for runs that nobody watches
//   --start-trace FILE         at the end of the run, the moments of the start's steps
//                              (see StartTrace)
// and the device options of platform::DeviceOptions.
class StartupOptions
{
public:
    static constexpr int DEFAULT_WIDTH = 360;
    static constexpr int DEFAULT_HEIGHT = 640;

    QSize size{DEFAULT_WIDTH, DEFAULT_HEIGHT};
    QString settingsFile;
    QString apiUrl;
    QString reachabilityUrl;
    QString tileUrl;
    QString snapshotDir;
    double quitAfter = 0; // 0: never
    QString quitOnScreen;
    double autoChoose = 0; // 0: never
    QString startTraceFile;
    // --device; when absent the deployment settings choose, else the build's own device.
    std::optional<platform::DeviceProfile::Kind> device;

    // Parses and applies the device options; on a problem nothing is applied and the text says
    // what is wrong. --help and --version are answered by the parser, which ends the process.
    static std::optional<StartupOptions> parse(const QStringList& arguments, QString* problem);

    // The deployment's addresses with the options' in their place; read once the settings
    // file is in force.
    ServerAddresses serverAddresses() const;
};

} // namespace app

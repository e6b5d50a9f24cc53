#include "platform/device/DeviceInfo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace platform {

DeviceInfo DeviceInfo::current()
{
    DeviceInfo info;
#if defined(Q_OS_ANDROID)
    info.platformCode = QStringLiteral("and");
#elif defined(Q_OS_IOS)
    info.platformCode = QStringLiteral("ios");
#else
    info.platformCode = QSysInfo::productType();
    info.desktop = true;
#endif
    info.manufacturer = QSysInfo::productType();
    info.osText = QSysInfo::prettyProductName();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        info.contentScaleFactor = screen->devicePixelRatio();
    return info;
}

} // namespace platform

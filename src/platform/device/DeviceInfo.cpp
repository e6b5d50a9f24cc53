#include "platform/device/DeviceInfo.h"

#include "platform/device/DeviceProfile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

namespace platform {

namespace {

// What stands in for a phone's identifier service on this machine: the same text in every
// run, one for each of the phone's ids; null where the machine names itself nowhere.
QString standInId(const QString& kind)
{
    QString machine = QString::fromLatin1(QSysInfo::machineUniqueId());
    if (machine.isEmpty())
        machine = QSysInfo::machineHostName();
    return machine.isEmpty() ? QString() : kind + u':' + machine;
}

} // namespace

DeviceInfo DeviceInfo::current()
{
    DeviceInfo info;
    info.manufacturer = QSysInfo::productType();
    info.osText = QSysInfo::prettyProductName();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        info.contentScaleFactor = screen->devicePixelRatio();
    switch (DeviceProfile::current()) {
    case DeviceProfile::Kind::Desktop:
        info.platformCode = QSysInfo::productType();
        info.desktop = true;
        break;
    case DeviceProfile::Kind::Android:
        // No device-information service: brand, model and SDK version stay unknown.
        info.platformCode = QStringLiteral("and");
        info.telephonyId = standInId(QStringLiteral("telephony"));
        info.systemId = standInId(QStringLiteral("android"));
        break;
    case DeviceProfile::Kind::Ios:
        // Too short a system text to name a version or a model.
        info.platformCode = QStringLiteral("ios");
        info.osText = QStringLiteral("iPhone OS");
        info.telephonyId = standInId(QStringLiteral("telephony"));
        info.systemId = standInId(QStringLiteral("vendor"));
        break;
    }
    return info;
}

} // namespace platform

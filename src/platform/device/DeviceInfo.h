#pragma once

#include <QString>

namespace platform {

// What the running platform reports about itself. current() fills it from Qt as the device
// profile has it (a phone profile takes the machine's stand-ins for the phone's ids); tests
// build one by hand.
struct DeviceInfo
{
    QString platformCode; // "ios", "and", or the desktop system's name
    bool desktop = false;
    bool tablet = false;
    double contentScaleFactor = 1;
    QString manufacturer;
    QString osText;

    // The device-identifier service; null where it has no id.
    QString telephonyId;
    QString systemId; // Android id or iOS vendor id

    // The Android device-information service.
    bool hasHardwareInfo = false;
    QString brand;
    QString model;
    QString sdkVersion;

    static DeviceInfo current();
};

} // namespace platform

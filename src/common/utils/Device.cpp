/*
 * Answers questions about the device from one process-wide state. The platform's report is fetched
 * on first need or put in place by setPlatform, and the platform tests, the device id and the
 * model are derived from it. data() keeps its first result, so the application and the phone-state
 * grant should be set before it is first read.
 */
#include "common/utils/Device.h"

#include "common/utils/crypto/SHA.h"

#include <optional>

namespace common {

namespace {

struct State
{
    int stageWidth = 0;
    int stageHeight = 0;
    QString appId;
    QString appVersion;
    QString gcmToken;
    bool grantedReadPhoneState = false;
    std::optional<platform::DeviceInfo> platform;
    // A snapshot: setters other than setPlatform leave it as it is.
    std::optional<DeviceModel> data;
};

State& state()
{
    static State instance;
    return instance;
}

const platform::DeviceInfo& platformInfo()
{
    std::optional<platform::DeviceInfo>& info = state().platform;
    if (!info)
        info = platform::DeviceInfo::current();
    return *info;
}

DeviceModel describe()
{
    const platform::DeviceInfo& info = platformInfo();
    DeviceModel model;
    model.appId = Device::appId();
    model.appVersion = Device::appVersion();
    model.deviceId = Device::deviceId();
    if (Device::isIos()) {
        model.brand = QStringLiteral("Apple");
        model.os = QStringLiteral("iOS");
        // The version is the third word and the model the fourth; with fewer than three words both
        // keep their defaults.
        const QStringList words = info.osText.split(u' ');
        if (words.size() > 2) {
            model.osVersion = words[2];
            model.model = words.size() > 3 ? words[3] : QString();
        }
    } else if (Device::isAndroid()) {
        model.os = QStringLiteral("Android");
        // Without hardware info the brand, model and version stay at their defaults.
        if (info.hasHardwareInfo) {
            model.brand = info.brand;
            model.model = info.model;
            model.osVersion = info.sdkVersion;
        }
    } else {
        // Any other platform reports its manufacturer as the system.
        model.os = info.manufacturer;
        model.osVersion = info.osText;
    }
    return model;
}

} // namespace

void Device::initStage(int stageWidth, int stageHeight)
{
    state().stageWidth = stageWidth;
    state().stageHeight = stageHeight;
}

int Device::stageWidth()
{
    return state().stageWidth;
}

int Device::stageHeight()
{
    return state().stageHeight;
}

int Device::scaleFactor()
{
    return static_cast<int>(platformInfo().contentScaleFactor);
}

const DeviceModel& Device::data()
{
    std::optional<DeviceModel>& data = state().data;
    if (!data)
        data = describe();
    return *data;
}

QString Device::appId()
{
    return state().appId;
}

QString Device::appVersion()
{
    return state().appVersion;
}

void Device::setApplication(const QString& id, const QString& version)
{
    // The id also enters the hash of deviceId, so another id gives another device id.
    state().appId = id;
    state().appVersion = version;
}

QString Device::deviceId()
{
    // All devices that are neither Android nor iOS share this fixed id.
    if (!isMobile())
        return QStringLiteral("DeveloperSystemDevice");
    const platform::DeviceInfo& info = platformInfo();
    // The telephony id needs the grant and wins over the system id, so granting it later can
    // change the result.
    QString rawId = state().grantedReadPhoneState ? info.telephonyId : QString();
    if (rawId.isEmpty())
        rawId = info.systemId;
    // Hashing the app id alone would give every phone without an id the same one.
    if (rawId.isEmpty())
        return {};
    // The edition is part of the hash, so two editions on one phone get different ids.
    return SHA::getSHA256(appId() + rawId);
}

QString Device::gcmToken()
{
    return state().gcmToken;
}

void Device::setGcmToken(const QString& token)
{
    state().gcmToken = token;
}

bool Device::isGrantedReadPhoneState()
{
    return state().grantedReadPhoneState;
}

void Device::setGrantedReadPhoneState(bool granted)
{
    state().grantedReadPhoneState = granted;
}

bool Device::isIos()
{
    return platformInfo().platformCode.toLower() == u"ios";
}

bool Device::isAndroid()
{
    return platformInfo().platformCode.toLower() == u"and";
}

bool Device::isMobile()
{
    // Decided by the platform code, while isDesktop reads a separate flag; neither is the negation
    // of the other.
    return isAndroid() || isIos();
}

bool Device::isDesktop()
{
    return platformInfo().desktop;
}

bool Device::isTablet()
{
    return !isDesktop() && platformInfo().tablet;
}

void Device::setPlatform(const platform::DeviceInfo& info)
{
    state().platform = info;
    // The model was built from the old report, so the next data() has to describe the device anew.
    state().data.reset();
}

void Device::reset()
{
    // The platform's report goes too and is fetched again on the next need.
    state() = State();
}

} // namespace common

#include "platform/device/DeviceProfile.h"

#include <QMap>

namespace platform {

namespace {

constexpr DeviceProfile::Kind BUILT_FOR =
#if defined(Q_OS_ANDROID)
    DeviceProfile::Kind::Android;
#elif defined(Q_OS_IOS)
    DeviceProfile::Kind::Ios;
#else
    DeviceProfile::Kind::Desktop;
#endif

const QMap<QString, DeviceProfile::Kind> NAMES{
    {QStringLiteral("desktop"), DeviceProfile::Kind::Desktop},
    {QStringLiteral("android"), DeviceProfile::Kind::Android},
    {QStringLiteral("ios"), DeviceProfile::Kind::Ios},
};

DeviceProfile::Kind& chosen()
{
    static DeviceProfile::Kind kind = BUILT_FOR;
    return kind;
}

} // namespace

DeviceProfile::Kind DeviceProfile::current()
{
    return chosen();
}

bool DeviceProfile::isPhone()
{
    return chosen() != Kind::Desktop;
}

void DeviceProfile::set(Kind kind)
{
    chosen() = kind;
}

std::optional<DeviceProfile::Kind> DeviceProfile::fromName(const QString& name)
{
    const auto found = NAMES.constFind(name);
    if (found == NAMES.cend())
        return std::nullopt;
    return *found;
}

QString DeviceProfile::name(Kind kind)
{
    return NAMES.key(kind);
}

void DeviceProfile::reset()
{
    chosen() = BUILT_FOR;
}

} // namespace platform

// Push lines through the push helper's reader: each line of the input as the local push
// service reads it from its socket, then the helper's reading of the payload into the request
// for the notification's content or into the order-review pop-up. A line that is no
// notification leads to nothing.
#include "FuzzHost.h"

#include "common/events/CustomEvent.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/LocalPushService.h"
#include "utils/MainDispatcher.h"
#include "utils/pushnotifications/PushNotificationsHelper.h"

#include <QList>

namespace {

platform::LocalPushService* service = nullptr;
int requests = 0;

app::PushNotificationsHelper& helper()
{
    static app::PushNotificationsHelper instance(nullptr, {[](const QString&, int) {},
                                                           [](const QString&, int) { ++requests; },
                                                           [](const QString&) { ++requests; }});
    return instance;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startApplication(argc, argv);
    platform::DeviceServices::setPushServiceFactory([] {
        auto made = std::make_unique<platform::LocalPushService>();
        service = made.get();
        return made;
    });
    app::MainDispatcher::init(common::CustomEvent::EVENT, [](const common::CustomEvent&) { ++requests; });
    helper();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const QByteArray& line : fuzzing::bytes(data, size).split('\n')) {
        if (line.size() > platform::LocalPushService::MAX_LINE_BYTES)
            continue;
        requests = 0;
        if (!service->deliverLine(line) && requests > 0)
            fuzzing::fail(QStringLiteral("a line that is no notification made a request: %1")
                              .arg(QString::fromUtf8(line)));
    }
    return 0;
}

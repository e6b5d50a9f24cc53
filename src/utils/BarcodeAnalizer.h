#pragma once

#include "platform/device/CodeScanner.h"
#include "platform/device/PermissionChecker.h"
#include "platform/engine/EventDispatcher.h"

#include <QVariant>
#include <QVariantMap>

#include <memory>

namespace app {

// One scan of one code with the device camera. It asks for the camera permission when
// needed, opens the full-screen scanner, and reports as "customEvent" with one of:
// {"state": "notSupported" | "checking" | "notEnabled"}, {"operation": "APPLY", "value": the
// code's text, "request": what start was given}, or {"operation": "DESTROY"} once it ends.
// An owner that drops it on DESTROY should do so after the report returns (deleteLater).
class BarcodeAnalizer : public platform::EventDispatcher
{
public:
    BarcodeAnalizer();
    ~BarcodeAnalizer() override;

    // The request is handed back with the scanned text; null when none is given.
    void start(const QVariant& value = QVariant());
    // Ends the scan and reports DESTROY, also when no scanner ever opened.
    void stop();

    // The open scanner, if any.
    platform::CodeScanner* scanner() const { return _ex.get(); }

private:
    void init();
    void listen();
    void onPermissionAnswer(bool granted);
    void report(const QVariantMap& data);

    std::unique_ptr<platform::CodeScanner> _ex;
    std::unique_ptr<platform::PermissionChecker> _exPermissions;
    bool _isChecking = false;
    bool _listening = false;
    QVariant _data;
};

} // namespace app

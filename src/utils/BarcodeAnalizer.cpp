#include "utils/BarcodeAnalizer.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/device/DeviceServices.h"
#include "values/Constants.h"
#include "values/Operations.h"

namespace app {

using platform::Permission;
using platform::PermissionStatus;

BarcodeAnalizer::BarcodeAnalizer() = default;

BarcodeAnalizer::~BarcodeAnalizer() = default;

void BarcodeAnalizer::start(const QVariant& value)
{
    init();
    _data = value;
    if (_ex)
        listen();
    else if (_isChecking)
        report({{QStringLiteral("state"), Constants::STATE_CAMERA_CHECKING}});
    else
        report({{QStringLiteral("state"), Constants::STATE_CAMERA_NOT_SUPPORTED}});
}

void BarcodeAnalizer::stop()
{
    if (_ex) {
        _ex->disconnect();
        _ex->close();
        // It may be the sender of the cancel that led here.
        _ex.release()->deleteLater();
    }
    _listening = false;
    report({{QStringLiteral("operation"), Operations::DESTROY}});
}

void BarcodeAnalizer::init()
{
    if (!_exPermissions)
        _exPermissions = platform::DeviceServices::createPermissionChecker();
    const PermissionStatus status = _exPermissions->check(Permission::Camera);
    if (status == PermissionStatus::NotDetermined || status == PermissionStatus::Denied) {
        _exPermissions->request(Permission::Camera, [this](bool granted) { onPermissionAnswer(granted); });
        _isChecking = true;
        return;
    }
    if (status != PermissionStatus::Granted || _ex)
        return;
    _ex = platform::DeviceServices::createCodeScanner();
    if (_ex->isSupported())
        _ex->open({common::LocaleManager::getTranslate(QStringLiteral("camera_button_cancel")), true});
    else
        _ex.reset();
}

void BarcodeAnalizer::listen()
{
    if (_listening)
        return;
    _listening = true;
    QObject::connect(_ex.get(), &platform::CodeScanner::scanned, _ex.get(), [this](const QString& text) {
        report({{QStringLiteral("operation"), Operations::APPLY},
                {QStringLiteral("value"), text},
                {QStringLiteral("request"), _data}});
    });
    QObject::connect(_ex.get(), &platform::CodeScanner::cancelled, _ex.get(), [this] { stop(); });
}

void BarcodeAnalizer::onPermissionAnswer(bool granted)
{
    _isChecking = false;
    if (!granted) {
        report({{QStringLiteral("state"), Constants::STATE_CAMERA_NOT_ENABLED}});
        return;
    }
    init();
    if (_ex)
        listen();
    else
        report({{QStringLiteral("state"), Constants::STATE_CAMERA_NOT_SUPPORTED}});
}

void BarcodeAnalizer::report(const QVariantMap& data)
{
    dispatchEventWith(common::CustomEvent::EVENT, false, data);
}

} // namespace app

/*
 * Keeps one process-wide JSON object of deployment settings and hands it out by reference. The
 * first call of settings() registers the compiled-in resource and reads it; load() puts another
 * file's object in its place, and reset() empties the holder so that the next settings() reads the
 * built-in file again. The device helpers go through settings(), so they see whichever object is
 * in force.
 */
#include "values/Deployment.h"

#include "common/utils/Device.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <optional>

// Resources of a static library are registered by hand, outside any namespace.
static void registerBuiltInSettings()
{
    Q_INIT_RESOURCE(deployment);
}

namespace app {

namespace {

const QString BUILT_IN = QStringLiteral(":/config/deployment.json");

std::optional<QJsonObject>& current()
{
    static std::optional<QJsonObject> settings;
    return settings;
}

std::optional<QJsonObject> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Deployment settings %s: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return std::nullopt;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A parse error leaves a null document, so this one test turns away broken JSON and a
    // top-level array alike.
    if (!document.isObject()) {
        qWarning("Deployment settings %s: %s", qUtf8Printable(path), qUtf8Printable(error.errorString()));
        return std::nullopt;
    }
    return document.object();
}

} // namespace

const QJsonObject& Deployment::settings()
{
    std::optional<QJsonObject>& settings = current();
    if (!settings) {
        // The static's initializer runs once per process, so a reset() does not register the
        // resource again.
        static const bool registered = (registerBuiltInSettings(), true);
        Q_UNUSED(registered);
        // A failed read is stored as an empty object, so later calls neither retry nor log again.
        settings = read(BUILT_IN).value_or(QJsonObject());
    }
    return *settings;
}

bool Deployment::load(const QString& path)
{
    std::optional<QJsonObject> settings = read(path);
    if (!settings)
        return false;
    current() = std::move(settings);
    return true;
}

void Deployment::applyApplication()
{
    const QJsonObject application = settings().value(QStringLiteral("application")).toObject();
    common::Device::setApplication(application.value(QStringLiteral("id")).toString(),
                                   application.value(QStringLiteral("version")).toString());
}

QString Deployment::deviceName()
{
    const QJsonValue device = settings().value(QStringLiteral("device"));
    // Only an absent key gives the null string; a value of another type, JSON null included, takes
    // the default.
    return device.isUndefined() ? QString() : device.toString(QStringLiteral(""));
}

void Deployment::reset()
{
    current().reset();
}

} // namespace app

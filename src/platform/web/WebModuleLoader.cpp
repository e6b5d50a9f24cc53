#include "platform/web/WebModuleLoader.h"

#include "platform/web/WebModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

namespace platform {

namespace {

// Beside the program, else where the build put it (tests and benchmarks run from elsewhere).
QString modulePath()
{
    const QString besideProgram =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(OVL_WEB_MODULE_NAME);
    return QFileInfo::exists(besideProgram) ? besideProgram : QStringLiteral(OVL_WEB_MODULE_BUILT);
}

WebModule* load()
{
    QPluginLoader loader(modulePath());
    auto* module = qobject_cast<WebModule*>(loader.instance());
    if (!module)
        qWarning("The web module cannot be loaded: %s", qPrintable(loader.errorString()));
    return module;
}

} // namespace

WebModule* WebModuleLoader::module()
{
    // The loader's instance lives until the end of the run.
    static WebModule* const module = load();
    return module;
}

} // namespace platform

/*
 * Loads a plugin library by file name and hands back its root object, or null with a logged
 * warning.
 */
#include "platform/engine/ModuleLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>

namespace platform {

QObject* ModuleLoader::load(const QString& fileName, const QString& builtPath)
{
    const QString besideProgram = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    QPluginLoader loader(QFileInfo::exists(besideProgram) ? besideProgram : builtPath);
    // The loader's destructor does not unload the library, so the object outlives this call.
    QObject* module = loader.instance();
    if (!module)
        qWarning("The module %s cannot be loaded: %s", qPrintable(fileName),
                 qPrintable(loader.errorString()));
    return module;
}

} // namespace platform

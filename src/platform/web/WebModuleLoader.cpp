/*
 * Keeps the outcome of the first load in a local static, so a failure stays null and is not tried
 * again.
 */
#include "platform/web/WebModuleLoader.h"

#include "platform/engine/ModuleLoader.h"
#include "platform/web/WebModule.h"

namespace platform {

WebModule* WebModuleLoader::module()
{
    static WebModule* const module = qobject_cast<WebModule*>(
        ModuleLoader::load(QStringLiteral(OVL_WEB_MODULE_NAME), QStringLiteral(OVL_WEB_MODULE_BUILT)));
    return module;
}

} // namespace platform

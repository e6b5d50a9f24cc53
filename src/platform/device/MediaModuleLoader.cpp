/*
 * Fetches the module through ModuleLoader and casts it to MediaModule.
 */
#include "platform/device/MediaModuleLoader.h"

#include "platform/device/MediaModule.h"
#include "platform/engine/ModuleLoader.h"

namespace platform {

MediaModule* MediaModuleLoader::module()
{
    // The static keeps a null too, so a failed load is not tried again.
    static MediaModule* const module = qobject_cast<MediaModule*>(
        ModuleLoader::load(QStringLiteral(OVL_MEDIA_MODULE_NAME), QStringLiteral(OVL_MEDIA_MODULE_BUILT)));
    return module;
}

} // namespace platform

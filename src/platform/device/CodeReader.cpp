#include "platform/device/CodeReader.h"

#include "platform/device/MediaModule.h"
#include "platform/device/MediaModuleLoader.h"

namespace platform {

QString CodeReader::read(const QImage& picture)
{
    MediaModule* scanner = MediaModuleLoader::module();
    return scanner ? scanner->readCode(picture) : QString();
}

} // namespace platform

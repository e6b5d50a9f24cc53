#include "platform/device/MediaModuleLoader.h"
#include "platform/device/CameraFrameSource.h"
#include "platform/device/MediaModule.h"
#include "platform/device/ScanBeep.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace platform;

namespace {

bool multimediaLoaded()
{
    void* library = dlopen("libQt6Multimedia.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

} // namespace

// This program does not link Qt Multimedia, as the app does not: the scanner's first camera
// loads it.
TEST(MediaModuleLoaderTest, TheFirstCameraLoadsQtMultimediaWhichThenPlaysTones)
{
    ASSERT_FALSE(multimediaLoaded()) << "the program starts without it";
    // A machine without a camera gets none.
    const std::unique_ptr<CameraFrameSource> camera = CameraFrameSource::createDefault();
    EXPECT_TRUE(multimediaLoaded());
    ASSERT_NE(MediaModuleLoader::module(), nullptr);
    EXPECT_NE(MediaModuleLoader::module()->createTonePlayer(), nullptr);
    // Silent without an audio output; a second tone stops the first.
    ScanBeep beep;
    beep.play();
    beep.play();
}

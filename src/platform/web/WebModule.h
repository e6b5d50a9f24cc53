#pragma once

#include "platform/web/WebContent.h"

#include <QtPlugin>

namespace platform {

// The web engine, in a module of its own that is loaded on the first page (WebModuleLoader):
// the engine's libraries are the largest the app has, and loading them cost the start of every
// run, most of which never show a web page.
class WebModule
{
public:
    virtual ~WebModule() = default;

    virtual WebContent* createContent() = 0;
};

} // namespace platform

#define PLATFORM_WEB_MODULE_IID "ovenlark.platform.WebModule/1"
Q_DECLARE_INTERFACE(platform::WebModule, PLATFORM_WEB_MODULE_IID)

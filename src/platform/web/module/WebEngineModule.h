#pragma once

#include "platform/web/WebModule.h"

#include <QObject>

namespace platform {

// The web module itself: pages on Qt WebEngine.
class WebEngineModule : public QObject, public WebModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PLATFORM_WEB_MODULE_IID)
    Q_INTERFACES(platform::WebModule)
public:
    WebEngineModule();

    WebContent* createContent() override;
};

} // namespace platform

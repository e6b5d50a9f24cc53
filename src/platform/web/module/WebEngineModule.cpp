#include "platform/web/module/WebEngineModule.h"

#include "platform/web/module/WebEngineContent.h"

#include <QQuickWindow>

namespace platform {

WebEngineModule::WebEngineModule()
{
    // Loaded with the application already made, the engine skips its own set-up for it, which
    // the application keeps itself (a shared OpenGL context) but for the Qt Quick scene graph
    // the engine draws through: a hardware one, chosen before any Quick window exists.
    const QSGRendererInterface::GraphicsApi api = QQuickWindow::graphicsApi();
    if (api != QSGRendererInterface::OpenGL && api != QSGRendererInterface::Vulkan)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

WebContent* WebEngineModule::createContent()
{
    return new WebEngineContent;
}

} // namespace platform

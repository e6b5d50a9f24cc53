// An atlas description through the texture atlas reader, over a small picture at the theme's
// scale: every region it names is looked up, alone and by prefix, and drawn.
#include "FuzzHost.h"

#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "platform/engine/TextureAtlas.h"

#include <QImage>

namespace {

constexpr qreal SCALE = 2;

platform::Texture picture()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return platform::Texture::fromImage(image, SCALE);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const platform::Texture texture = picture();
    static platform::Stage stage(QSizeF(32, 32));
    const platform::TextureAtlas atlas(texture, fuzzing::bytes(data, size));
    auto* image = new platform::Image;
    stage.addChild(image);
    for (const QString& name : atlas.names()) {
        image->setTexture(atlas.texture(name));
        stage.render();
        for (const platform::Texture& frame : atlas.textures(name.left(name.size() / 2)))
            image->setTexture(frame);
    }
    image->dispose();
    fuzzing::dropDisposed();
    return 0;
}

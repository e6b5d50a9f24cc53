#include "theme/BuiltInAssets.h"

#include <QFile>
#include <QFontDatabase>

// Resources of a static library are registered by hand, outside any namespace.
static void registerResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(assets);
        Q_INIT_RESOURCE(fonts);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace app {

namespace {

QByteArray read(const char* path)
{
    registerResources();
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical("Built-in asset %s is missing", path);
        return {};
    }
    return file.readAll();
}

QImage picture(const char* path)
{
    return QImage::fromData(read(path));
}

} // namespace

QImage BuiltInAssets::atlasPicture()
{
    return picture(":/theme/assets/personal_atlas.png");
}

QByteArray BuiltInAssets::atlasDescription()
{
    return read(":/theme/assets/personal_atlas.xml");
}

QImage BuiltInAssets::background()
{
    return picture(":/theme/assets/background.jpg");
}

QImage BuiltInAssets::loaderPicture()
{
    return picture(":/theme/assets/loader_atlas.png");
}

QByteArray BuiltInAssets::loaderDescription()
{
    return read(":/theme/assets/loader_atlas.xml");
}

QImage BuiltInAssets::splash()
{
    return picture(":/theme/assets/splash.jpg");
}

QImage BuiltInAssets::mapAttribution()
{
    return picture(":/theme/assets/powered_by_map.png");
}

bool BuiltInAssets::installFonts()
{
    static const bool installed = [] {
        registerResources();
        bool all = true;
        for (const char* face : {"Regular", "Bold", "Italic"})
            all = QFontDatabase::addApplicationFont(
                      QStringLiteral(":/theme/fonts/Roboto-%1.ttf").arg(QLatin1String(face))) >= 0 &&
                  all;
        if (!all)
            qCritical("A built-in face of Roboto could not be installed");
        return all;
    }();
    return installed;
}

} // namespace app

#include "theme/BuiltInAssets.h"

#include "common/utils/ImageScaler.h"
#include "platform/engine/EarlyResult.h"
#include "platform/engine/PictureDecoder.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QThreadPool>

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

const char* const ATLAS = ":/theme/assets/personal_atlas.png";
const char* const BACKGROUND = ":/theme/assets/background.jpg";
const char* const SPLASH = ":/theme/assets/splash.jpg";
const char* const LOADER = ":/theme/assets/loader_atlas.png";

QImage decode(const char* path)
{
    QImage picture = QImage::fromData(read(path));
    // The atlas becomes a pixmap at once.
    return path == ATLAS ? platform::PictureDecoder::forPixmap(std::move(picture)) : picture;
}

// Pictures decoded ahead of their first use, by path. Each is taken by its first use,
// except the splash, which the splash overlay, the loading screen and the theme screen all
// show: it stays until the early pictures are dropped.
struct EarlyPictures
{
    QHash<const char*, platform::EarlyResult<QImage>> decoding;
    QHash<const char*, QImage> held;
    // The splash zoomed to fill the stage, held with the splash: the stage's size and scale it
    // is made for, and the picture or its making.
    QSizeF fillingStage;
    qreal fillingScale = 0;
    platform::EarlyResult<QImage> fillingEarly;
    QImage filling;
};

EarlyPictures& early()
{
    static EarlyPictures pictures;
    return pictures;
}

QImage picture(const char* path)
{
    EarlyPictures& pictures = early();
    if (const auto held = pictures.held.constFind(path); held != pictures.held.constEnd())
        return *held;
    const auto found = pictures.decoding.find(path);
    if (found == pictures.decoding.end())
        return decode(path);
    const QImage decoded = *found->take();
    pictures.decoding.erase(found);
    if (path == SPLASH)
        pictures.held.insert(path, decoded);
    return decoded;
}

} // namespace

void BuiltInAssets::decodeEarly()
{
    registerResources();
    EarlyPictures& pictures = early();
    for (const char* path : {ATLAS, BACKGROUND, SPLASH, LOADER})
        if (!pictures.decoding.contains(path) && !pictures.held.contains(path))
            pictures.decoding.insert(path,
                                     platform::EarlyResult<QImage>::start([path] { return decode(path); }));
}

void BuiltInAssets::zoomSplashEarly(const QSizeF& stage, qreal scale)
{
    EarlyPictures& pictures = early();
    platform::EarlyResult<QImage> splash = pictures.decoding.value(SPLASH);
    if (!splash.isStarted())
        return;
    pictures.fillingStage = stage;
    pictures.fillingScale = scale;
    // Waiting for the splash is safe: the pool runs in queue order, and its decode came first.
    pictures.fillingEarly = platform::EarlyResult<QImage>::start([splash, stage, scale]() mutable {
        return common::ImageScaler::zoomBitmapData(*splash.take(), stage.width(), stage.height(), scale);
    });
}

QImage BuiltInAssets::splashFilling(const QSizeF& stage, qreal scale)
{
    EarlyPictures& pictures = early();
    if (stage != pictures.fillingStage || scale != pictures.fillingScale) {
        pictures.fillingEarly = {};
        pictures.filling =
            common::ImageScaler::zoomBitmapData(splash(), stage.width(), stage.height(), scale);
        pictures.fillingStage = stage;
        pictures.fillingScale = scale;
    } else if (pictures.fillingEarly.isStarted()) {
        pictures.filling = *pictures.fillingEarly.take();
    }
    return pictures.filling;
}

void BuiltInAssets::dropEarly()
{
    early() = EarlyPictures();
}

QImage BuiltInAssets::atlasPicture()
{
    return picture(ATLAS);
}

QByteArray BuiltInAssets::atlasDescription()
{
    return read(":/theme/assets/personal_atlas.xml");
}

QImage BuiltInAssets::background()
{
    return picture(BACKGROUND);
}

QImage BuiltInAssets::loaderPicture()
{
    return picture(LOADER);
}

QByteArray BuiltInAssets::loaderDescription()
{
    return read(":/theme/assets/loader_atlas.xml");
}

QImage BuiltInAssets::splash()
{
    return picture(SPLASH);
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

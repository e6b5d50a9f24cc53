/*
 * Builds the app's theme in a fixed order and keeps its colour table, version and pictures in one
 * shared state. Either constructor fills that state first and then runs initialize(), which hands
 * fonts, colours, atlas and assets on before the base theme starts. The overridden initialize
 * steps add the app's textures, stage colour and style functions to those of the kit. The state
 * outlives a theme object, so colours can be read before the first theme and between two themes.
 */
#include "theme/AppTheme.h"

#include "common/controls/ClStepper.h"
#include "common/theme/ThemeLoaderModel.h"
#include "platform/engine/Stage.h"
#include "theme/AppJson.h"
#include "theme/Assets.h"
#include "theme/BuiltInAssets.h"
#include "theme/ColorName.h"
#include "theme/animation/TabBarSelectionAnimationManager.h"

#include <QJsonArray>

namespace app {

namespace {

// Two picture pixels per point.
constexpr qreal ATLAS_SCALE = 2;
const QRectF TAB_BORDER_GRID(1, 1, 1, 1);

// The initialisers take the built-in colours and version, while the pictures stay empty until a
// theme is constructed.
struct State
{
    QJsonObject colors = AppJson::data().value(QStringLiteral("colors")).toObject();
    int version = AppJson::version();
    QImage atlasBitmapData;
    QByteArray atlasXml;
    QImage backgroundBitmapData;
};

// Created on first use, so a colour may be asked for at any time without regard to the start order
// of other statics.
State& state()
{
    static State instance;
    return instance;
}

// "0xbd2e21" loses its first two characters and is read in base 16; "255" is read in base 10. A
// JSON value that is not text turns into an empty text and so gives 0.
quint32 toColor(const QJsonValue& value)
{
    const QString text = value.toString().trimmed();
    bool ok = false;
    const quint32 color = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                              ? text.mid(2).toUInt(&ok, 16)
                              : text.toUInt(&ok, 10);
    return ok ? color : 0;
}

// The kit's colours from the colour table.
platform::KitColors kitColors()
{
    // Goes through the live table, so the state must hold the new theme's colours before this
    // runs.
    platform::KitColors kit;
    kit.lightUI = AppTheme::color(ColorName::white);
    kit.backgroundLight = AppTheme::color(ColorName::gray_light);
    kit.lightUIDisabled = AppTheme::color(ColorName::gray_light);
    kit.darkUI = AppTheme::color(ColorName::gray);
    kit.darkUIDisabled = AppTheme::color(ColorName::gray_dark);
    kit.extraDarkUI = AppTheme::color(ColorName::black);
    kit.primaryLight = AppTheme::color(ColorName::primary_light);
    kit.primary = AppTheme::color(ColorName::primary);
    kit.primaryDark = AppTheme::color(ColorName::primary_dark);
    kit.accent = AppTheme::color(ColorName::accent);
    kit.accentLight = AppTheme::color(ColorName::accent_light);
    return kit;
}

} // namespace

const QJsonObject& AppTheme::colors()
{
    return state().colors;
}

void AppTheme::setColors(const QJsonObject& colors)
{
    state().colors = colors;
}

quint32 AppTheme::color(const QString& key)
{
    return toColor(colors().value(key));
}

quint32 AppTheme::color(const QString& key, int index)
{
    // An index past the end reads as an undefined value, which toColor() turns into 0.
    return toColor(colors().value(key).toArray().at(index));
}

quint32 AppTheme::listColor(const QString& key, int index)
{
    const QJsonArray live = colors().value(key).toArray();
    // With a live list of two entries, index 1 comes from it and index 2 from the built-in list.
    if (index < live.size())
        return toColor(live.at(index));
    const QJsonObject builtIn = AppJson::data().value(QStringLiteral("colors")).toObject();
    return toColor(builtIn.value(key).toArray().at(index));
}

int AppTheme::version()
{
    return state().version;
}

void AppTheme::setVersion(int version)
{
    state().version = version;
}

QString AppTheme::getColorForHtml(const QString& key)
{
    QString color = colors().value(key).toString(QStringLiteral(""));
    const qsizetype prefix = color.indexOf(QStringLiteral("0x"));
    if (prefix >= 0)
        color.replace(prefix, 2, u'#');
    return color;
}

const QImage& AppTheme::atlasBitmapData()
{
    return state().atlasBitmapData;
}

const QByteArray& AppTheme::atlasXml()
{
    return state().atlasXml;
}

const QImage& AppTheme::backgroundBitmapData()
{
    return state().backgroundBitmapData;
}

void AppTheme::reset()
{
    // A fresh State runs its initialisers again, which also empties the three pictures.
    state() = State();
}

AppTheme::AppTheme()
{
    // Colours and version are left alone, so a table set beforehand through setColors() is the one
    // this theme is built with.
    State& s = state();
    s.atlasBitmapData = BuiltInAssets::atlasPicture();
    s.backgroundBitmapData = BuiltInAssets::background();
    s.atlasXml = BuiltInAssets::atlasDescription();
    initialize();
}

AppTheme::AppTheme(const common::ThemeLoaderModel& data)
{
    State& s = state();
    // A theme object without a colour table leaves every colour missing: black.
    s.colors = data.theme ? data.theme->value(QStringLiteral("colors")).toObject() : QJsonObject();
    s.version = data.version;
    s.atlasBitmapData = data.bitmap;
    s.backgroundBitmapData = data.background;
    s.atlasXml = data.xml;
    initialize();
}

AppTheme::~AppTheme()
{
    dispose();
}

void AppTheme::initialize()
{
    // Each step feeds a later one: the atlas must be set before Assets::init() reads it, and
    // Assets must be filled before BaseTheme::initialize().
    BuiltInAssets::installFonts();
    // The kit builds its formats and styles from its colours: they come first.
    BaseTheme::setColors(kitColors());
    initializeTextureAtlas();
    Assets::setBackgroundBitmapData(backgroundBitmapData());
    Assets::init(atlas());
    BaseTheme::initialize();
}

void AppTheme::initializeTextureAtlas()
{
    // At scale 2, a region 80 pixels wide is drawn 40 points wide.
    const platform::Texture texture = platform::Texture::fromImage(atlasBitmapData(), ATLAS_SCALE);
    setAtlas(platform::TextureAtlas(texture, atlasXml()));
}

void AppTheme::initializeTextures()
{
    BaseTheme::initializeTextures();
    // Buttons, action buttons and list items ripple in the light picture.
    ripples().setBasePicture(textures().rippleLight);
    TabBarSelectionAnimationManager::tabBorderTexture() = atlas().texture(QStringLiteral("tab-border"));
    TabBarSelectionAnimationManager::borderScale9Grid() = TAB_BORDER_GRID;
    // Assets were filled before this step for these.
    common::ClStepper::minusTexture() = Assets::minusTexture;
    common::ClStepper::plusTexture() = Assets::plusTexture;
}

void AppTheme::initializeStage()
{
    // In place of the kit's light background.
    if (platform::Stage* stage = platform::Stage::current())
        stage->setColor(QColor::fromRgb(color(ColorName::black)));
}

void AppTheme::initializeStyleProviders()
{
    // The kit's registrations stay in force for every class and name the app leaves alone.
    BaseTheme::initializeStyleProviders();
    registerButtonStyles();
    registerLabelStyles();
    registerBarAndFieldStyles();
}

void AppTheme::dispose()
{
    // The destructor calls this too, so a theme disposed of by hand passes here twice.
    if (mDisposed)
        return;
    mDisposed = true;
    mFontCache.clear();
    TabBarSelectionAnimationManager::dispose();
    BaseTheme::dispose();
}

} // namespace app

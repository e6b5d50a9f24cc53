/*
 * Draws a complete set of theme textures at run time and builds a theme on them. regions() lists
 * names, sizes in points and drawing functions. makeTestAtlas() packs them into one image and
 * writes the matching XML. The TestTheme constructor sets colours and atlas before it initializes
 * the theme, and initializeStyleProviders() adds the named styles to those of the kit.
 * testColors() feeds both the drawings and the theme, so the two agree.
 */
#include "TestTheme.h"

#include "platform/themekit/FadeSkin.h"
#include "platform/toolkit/Check.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>

using namespace platform;

namespace testkit {

namespace {

// Pixels per point. Sizes and drawing code work in points; the image and the XML are in pixels.
constexpr qreal SCALE = 2;

// One named picture of the atlas. The draw function gets its place within the whole atlas, so it
// has to work from the rectangle it is given and not from 0, 0.
struct Region
{
    QString name;
    QSizeF size; // points
    std::function<void(QPainter&, const QRectF&)> draw;
};

// The top byte of value is ignored, so plain 0xRRGGBB numbers come out opaque unless alpha says
// otherwise.
QColor rgb(QRgb value, qreal alpha = 1)
{
    QColor color = QColor::fromRgb(value);
    color.setAlphaF(float(alpha));
    return color;
}

// The body is inset more at the bottom than at the top to leave room for the shadow. A 17 x 16
// region gives a 13 x 12 body, and the lower shadow, shifted by 2.5, ends half a point above the
// region's edge.
void roundedBody(QPainter& p, const QRectF& r, const QColor& fill, bool shadow)
{
    const QRectF body = r.adjusted(2, 1, -2, -3);
    if (shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawRoundedRect(body.translated(0, 1.5), 2.5, 2.5);
        p.setBrush(QColor(0, 0, 0, 25));
        p.drawRoundedRect(body.translated(0, 2.5), 2.5, 2.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(body, 2, 2);
}

// Keeps the full colour up to 70% of the radius, then fades out. In a 64 point region that is
// solid to 22.4 points and gone at 32. The outer stop is the same colour with alpha 0, so the fade
// changes the opacity and not the hue.
void ripple(QPainter& p, const QRectF& r, const QColor& colour)
{
    QRadialGradient gradient(r.center(), r.width() / 2);
    QColor outer = colour;
    outer.setAlpha(0);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(0.7, colour);
    gradient.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(r);
}

void checkBox(QPainter& p, const QRectF& r, const QColor& colour, bool selected)
{
    const QRectF box = r.adjusted(3, 3, -3, -3);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(box, 2, 2);
        QPen tick(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(tick);
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        // In a 24 point region at 0, 0 the box spans 3 to 21, and the tick runs from (6, 12) down
        // to (9, 17.5) and up to (18, 6.5).
        path.moveTo(box.left() + 3, box.center().y());
        path.lineTo(box.left() + 6, box.bottom() - 3.5);
        path.lineTo(box.right() - 3, box.top() + 3.5);
        p.drawPath(path);
    } else {
        p.setPen(QPen(colour, 2));
        p.setBrush(Qt::NoBrush);
        // Half of the 2 point pen falls outside its path. The extra inset of 1 puts the outer edge
        // on the box, so selected and unselected icons have the same size.
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 1.5, 1.5);
    }
}

// A 24 point region gives a ring 16 points across and a dot of radius 4. The ring is drawn in both
// states, so selecting adds the dot without moving anything.
void radio(QPainter& p, const QRectF& r, const QColor& colour, bool selected)
{
    const QRectF ring = r.adjusted(4, 4, -4, -4);
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ring);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(ring.center(), ring.width() / 4, ring.width() / 4);
    }
}

// Needs the Material Icons family to be available to Qt; otherwise QFont falls back to another
// font and the codepoints give no icon. The glyphs are white so that a tint can colour them.
void glyph(QPainter& p, const QRectF& r, char16_t codepoint)
{
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(int(r.height()));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QString(QChar(codepoint)));
}

void fieldLine(QPainter& p, const QRectF& r, const QColor& colour, qreal thickness)
{
    // The line is centred 2 points above the bottom whatever its thickness. In a region 14 high,
    // thickness 1 covers 11.5 to 12.5 and thickness 2 covers 11 to 13, so a field's line thickens
    // in place on focus.
    p.fillRect(QRectF(r.left(), r.bottom() - 2 - thickness / 2, r.width(), thickness), colour);
}

void outline(QPainter& p, const QRectF& r, const QColor& colour, qreal thickness)
{
    p.setPen(QPen(colour, thickness));
    p.setBrush(Qt::white);
    // An inset of 1 keeps the outer half of a 2 point pen inside the region, where the clip would
    // otherwise cut it.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 3, 3);
}

// The order of the list decides the places in the atlas, and the names become the SubTexture
// names. The lambdas capture colours by value because they are called after this function has
// returned.
QList<Region> regions()
{
    const KitColors c = TestTheme::testColors();
    const QColor primary = rgb(c.primary), accent = rgb(c.accent), gray = rgb(c.darkUI);
    const QColor light = rgb(c.lightUIDisabled), dark = rgb(c.primaryDark), error = rgb(0xd50000);
    QList<Region> list = {
        {"radial-effect", {64, 64}, [](QPainter& p, const QRectF& r) { ripple(p, r, QColor(0, 0, 0, 30)); }},
        {"radial-effect-light",
         {64, 64},
         [](QPainter& p, const QRectF& r) { ripple(p, r, QColor(255, 255, 255, 110)); }},
        {"radial-effect-toggle-on",
         {64, 64},
         [=](QPainter& p, const QRectF& r) { ripple(p, r, rgb(c.primary, 0.3)); }},
        {"radial-effect-toggle-off",
         {64, 64},
         [](QPainter& p, const QRectF& r) { ripple(p, r, QColor(0, 0, 0, 40)); }},
        {"background-header", {4, 4}, [=](QPainter& p, const QRectF& r) { p.fillRect(r, primary); }},
        {"background-plain", {4, 4}, [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::black); }},
        {"quad", {8, 8}, [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::white); }},
        {"tab-up", {8, 8}, [=](QPainter& p, const QRectF& r) { p.fillRect(r, primary); }},
        {"tab-border", {4, 4}, [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::white); }},
        {"button-primary-up",
         {17, 16},
         [=](QPainter& p, const QRectF& r) { roundedBody(p, r, primary, true); }},
        {"button-primary-down",
         {17, 16},
         [=](QPainter& p, const QRectF& r) { roundedBody(p, r, dark, true); }},
        {"button-primary-disabled",
         {17, 16},
         [=](QPainter& p, const QRectF& r) { roundedBody(p, r, light, false); }},
        {"button-accent-up",
         {17, 16},
         [=](QPainter& p, const QRectF& r) { roundedBody(p, r, accent, true); }},
        {"button-accent-down",
         {17, 16},
         [=](QPainter& p, const QRectF& r) { roundedBody(p, r, accent.darker(130), true); }},
        {"button-accent-disabled",
         {17, 16},
         [=](QPainter& p, const QRectF& r) { roundedBody(p, r, light, false); }},
        {"button-primary-quiet-down",
         {10, 10},
         [=](QPainter& p, const QRectF& r) {
             p.setPen(Qt::NoPen);
             p.setBrush(rgb(c.primary, 0.18));
             p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 2, 2);
         }},
        {"button-gray-quiet-down",
         {10, 10},
         [](QPainter& p, const QRectF& r) { p.fillRect(r, QColor(0, 0, 0, 30)); }},
        {"button-call-to-action-primary-up",
         {50, 50},
         [=](QPainter& p, const QRectF& r) {
             // The shadow goes first and the circle covers most of it. In 50 points the circle
             // spans 4 to 44 downwards and the shadow 6 to 47, which leaves a rim of 3 points
             // below.
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 0, 0, 40));
             p.drawEllipse(r.adjusted(5, 6, -5, -3));
             p.setBrush(primary);
             p.drawEllipse(r.adjusted(5, 4, -5, -6));
         }},
        {"button-call-to-action-primary-down",
         {50, 50},
         [=](QPainter& p, const QRectF& r) {
             // Same circle as the up state but without a shadow, so the button looks pressed and
             // does not shift.
             p.setPen(Qt::NoPen);
             p.setBrush(dark);
             p.drawEllipse(r.adjusted(5, 4, -5, -6));
         }},
        {"button-call-to-action-primary-disabled",
         {50, 50},
         [=](QPainter& p, const QRectF& r) {
             p.setPen(Qt::NoPen);
             p.setBrush(light);
             p.drawEllipse(r.adjusted(5, 4, -5, -6));
         }},
        {"check-up-icon", {24, 24}, [=](QPainter& p, const QRectF& r) { checkBox(p, r, gray, false); }},
        {"check-down-icon", {24, 24}, [=](QPainter& p, const QRectF& r) { checkBox(p, r, primary, false); }},
        {"check-disabled-icon",
         {24, 24},
         [=](QPainter& p, const QRectF& r) { checkBox(p, r, light, false); }},
        {"check-selected-up-icon",
         {24, 24},
         [=](QPainter& p, const QRectF& r) { checkBox(p, r, primary, true); }},
        {"check-selected-down-icon",
         {24, 24},
         [=](QPainter& p, const QRectF& r) { checkBox(p, r, dark, true); }},
        {"check-selected-disabled-icon",
         {24, 24},
         [=](QPainter& p, const QRectF& r) { checkBox(p, r, light, true); }},
        {"radio-up-icon", {24, 24}, [=](QPainter& p, const QRectF& r) { radio(p, r, gray, false); }},
        {"radio-down-icon", {24, 24}, [=](QPainter& p, const QRectF& r) { radio(p, r, primary, false); }},
        {"radio-disabled-icon", {24, 24}, [=](QPainter& p, const QRectF& r) { radio(p, r, light, false); }},
        {"radio-selected-up-icon",
         {24, 24},
         [=](QPainter& p, const QRectF& r) { radio(p, r, primary, true); }},
        {"radio-selected-down-icon",
         {24, 24},
         [=](QPainter& p, const QRectF& r) { radio(p, r, dark, true); }},
        {"radio-selected-disabled-icon",
         {24, 24},
         [=](QPainter& p, const QRectF& r) { radio(p, r, light, true); }},
        {"text-input-up", {8, 14}, [=](QPainter& p, const QRectF& r) { fieldLine(p, r, gray, 1); }},
        {"text-input-focused", {8, 14}, [=](QPainter& p, const QRectF& r) { fieldLine(p, r, primary, 2); }},
        {"text-input-error", {8, 14}, [=](QPainter& p, const QRectF& r) { fieldLine(p, r, error, 2); }},
        {"text-area-up", {20, 20}, [=](QPainter& p, const QRectF& r) { outline(p, r, gray, 1); }},
        {"text-area-focused", {20, 20}, [=](QPainter& p, const QRectF& r) { outline(p, r, primary, 2); }},
        {"text-area-error", {20, 20}, [=](QPainter& p, const QRectF& r) { outline(p, r, error, 2); }},
        {"date-time-spinner-background",
         {10, 10},
         [=](QPainter& p, const QRectF& r) {
             // Filling twice leaves a border 1 point wide in the light colour around the white
             // middle.
             p.fillRect(r, light);
             p.fillRect(r.adjusted(1, 1, -1, -1), Qt::white);
         }},
        {"spinner-list-selection-overlay",
         {10, 50},
         [=](QPainter& p, const QRectF& r) {
             // The two lines mirror each other: in 50 points they cover 1 to 2.5 and 47.5 to 49,
             // and the space between stays transparent.
             p.fillRect(QRectF(r.left(), r.top() + 1, r.width(), 1.5), primary);
             p.fillRect(QRectF(r.left(), r.bottom() - 2.5, r.width(), 1.5), primary);
         }},
        {"plus", {24, 24}, [](QPainter& p, const QRectF& r) { glyph(p, r, 0xe145); }},
        {"minus", {24, 24}, [](QPainter& p, const QRectF& r) { glyph(p, r, 0xe15b); }},
        {"icon-home", {24, 24}, [](QPainter& p, const QRectF& r) { glyph(p, r, 0xe88a); }},
        {"icon-person", {24, 24}, [](QPainter& p, const QRectF& r) { glyph(p, r, 0xe7fd); }},
        {"icon-cart", {24, 24}, [](QPainter& p, const QRectF& r) { glyph(p, r, 0xe8cc); }},
        {"icon-star", {24, 24}, [](QPainter& p, const QRectF& r) { glyph(p, r, 0xe838); }},
        {"icon-back", {24, 24}, [](QPainter& p, const QRectF& r) { glyph(p, r, 0xe5c4); }},
        {"icon-menu", {24, 24}, [](QPainter& p, const QRectF& r) { glyph(p, r, 0xe5d2); }},
    };
    // Names run from loader_01 to loader_08. Qt counts arc angles in sixteenths of a degree, with
    // negative ones clockwise, so each frame starts 45 degrees further on and the eighth closes
    // the circle before the first follows. The arc covers 270 degrees and leaves a quarter open.
    for (int frame = 1; frame <= 8; ++frame)
        list.append({QStringLiteral("loader_%1").arg(frame, 2, 10, QChar(u'0')),
                     {32, 32},
                     [frame](QPainter& p, const QRectF& r) {
                         p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
                         p.drawArc(r.adjusted(4, 4, -4, -4), -frame * 45 * 16, 270 * 16);
                     }});
    return list;
}

} // namespace

// Works in two passes: places first, since the height of the image follows from them, then drawing
// and XML together. It draws text, so the Qt application has to exist by then.
TextureAtlas makeTestAtlas()
{
    const QList<Region> list = regions();
    // Shelves 256 points wide, one region after another, 2 points apart.
    constexpr qreal WIDTH = 256, GAP = 2;
    QList<QRectF> places;
    qreal x = 0, y = 0, shelf = 0;
    for (const Region& region : list) {
        // Starts a new shelf when the region would pass the right edge. The first three 64 point
        // regions sit at x 0, 66 and 132; the fourth would end at 262, so it goes to x 0, y 66.
        // Regions have to be no wider than WIDTH.
        if (x + region.size.width() > WIDTH) {
            x = 0;
            y += shelf + GAP;
            shelf = 0;
        }
        places.append(QRectF(QPointF(x, y), region.size));
        x += region.size.width() + GAP;
        // The tallest region sets the height of its shelf, so the next one starts clear of it.
        shelf = std::max(shelf, region.size.height());
    }
    QImage picture(QSize(int(WIDTH * SCALE), int((y + shelf) * SCALE)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn over it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(SCALE, SCALE);
    QByteArray xml = "<TextureAtlas>";
    for (int i = 0; i < list.size(); ++i) {
        const QRectF place = places.at(i);
        // Saving and restoring keeps pen, brush, font and clip of one region from reaching the
        // next. The clip stops a drawing from spilling into its neighbours.
        painter.save();
        painter.setClipRect(place);
        list.at(i).draw(painter, place);
        painter.restore();
        // Places are turned into pixels here: the second region, at x 66 and 64 wide, is written
        // as x 132 and width 128. Names go in unescaped, so they must hold no XML special
        // characters and no % markers, which the later arg() calls would replace.
        xml += QStringLiteral(R"(<SubTexture name="%1" x="%2" y="%3" width="%4" height="%5"/>)")
                   .arg(list.at(i).name)
                   .arg(place.x() * SCALE)
                   .arg(place.y() * SCALE)
                   .arg(place.width() * SCALE)
                   .arg(place.height() * SCALE)
                   .toUtf8();
    }
    // The painter has to let go of the image before the texture is made from it.
    painter.end();
    xml += "</TextureAtlas>";
    return TextureAtlas(Texture::fromImage(picture, SCALE), xml);
}

// Static, because regions() needs the colours while the atlas is drawn, before a theme has to
// exist.
KitColors TestTheme::testColors()
{
    KitColors colors;
    colors.lightUI = 0xffffff;
    colors.backgroundLight = 0xf4f4f4;
    colors.lightUIDisabled = 0xd6d6d6;
    colors.darkUI = 0x757575;
    colors.darkUIDisabled = 0xbdbdbd;
    colors.extraDarkUI = 0x212121;
    colors.primaryLight = 0xe8857a;
    colors.primary = 0xbd2e21;
    colors.primaryDark = 0x8c1d13;
    colors.accent = 0x2e7d32;
    colors.accentLight = 0x81c784;
    return colors;
}

TestTheme::TestTheme()
{
    setColors(testColors());
    setAtlas(makeTestAtlas());
    // Comes last, as the styles rely on the colours and the atlas. During this constructor virtual
    // calls stop at TestTheme's overrides, so a subclass has to add its styles in its own
    // constructor, as PopupTestTheme does.
    initialize();
}

void TestTheme::initializeStyleProviders()
{
    BaseTheme::initializeStyleProviders();
    // The function reads textures, formats and sizes from the theme when a button is styled, so
    // the theme must still be alive then. Each button gets a skin of its own.
    styleProvider<Button>().setFunctionForStyleName<Button>(QUIET_BUTTON, [this](Button* button) {
        auto* skin = new FadeSkin;
        skin->setTextureForState(ControlState::Down, textures().buttonPrimaryQuietDown);
        skin->setScale9Grid(QRectF(4, 4, 2, 2));
        skin->setSize(smallerControlSize(), 40);
        button->setDefaultSkin(skin);
        button->setTextFormat(textFormats().primary);
        button->setPaddingLeft(8);
        button->setPaddingRight(8);
        button->setGap(Button::GAP_WIDEST);
        button->setMinGap(smallPadding());
        button->setIconTint(colors().primary);
        addRipple(button, RippleKind::PrimaryQuiet);
    });
    // Differs from the quiet button in placing the icon above a dark label and padding all four
    // sides; the primary colour goes to the icon and not to the text.
    styleProvider<Button>().setFunctionForStyleName<Button>(ICON_TOP_BUTTON, [this](Button* button) {
        auto* skin = new FadeSkin;
        skin->setTextureForState(ControlState::Down, textures().buttonPrimaryQuietDown);
        skin->setScale9Grid(QRectF(4, 4, 2, 2));
        button->setDefaultSkin(skin);
        button->setIconPosition(Button::IconPosition::Top);
        button->setTextFormat(textFormats().darkUI);
        button->setPadding(regularPadding());
        button->setGap(Button::GAP_WIDEST);
        button->setMinGap(smallPadding());
        button->setIconTint(colors().primary);
        addRipple(button, RippleKind::PrimaryQuiet);
    });
    styleProvider<Check>().setFunctionForStyleName<Check>(RADIO, [this](Check* check) {
        const KitTextures& t = textures();
        // A plain Check turns into a radio button by its icons alone. Their order matters: up,
        // down and disabled for the unselected state, then the same three for the selected one.
        check->setDefaultIcon(createToggleIcon({t.radioUp, t.radioDown, t.radioDisabled, t.radioSelectedUp,
                                                t.radioSelectedDown, t.radioSelectedDisabled}));
        check->setGap(smallPadding());
        // Sets a minimum touch area from the control size, because the drawn icon is just 24
        // points wide.
        check->setMinTouchSize(QSizeF(controlSize(), controlSize()));
        check->setTextFormat(textFormats().darkUI);
        addRipple(check, RippleKind::Toggle);
    });
}

} // namespace testkit

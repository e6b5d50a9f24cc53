/*
 * Draws the regions of a theme's atlas: control skins, stretchable shapes, icons, larger pictures
 * and the frames of an animation. drawThemeAtlas passes one AtlasBuilder through a function per
 * group, and these call add with a name, a size in points and a lambda that paints the region.
 * Small helpers stamp out families of regions that differ in little more than name and colour.
 * paint::loadFonts must have succeeded beforehand, since icons and texts come from its fonts.
 * Nothing is written to disk here; that takes a later write on the builder.
 */
#include "ThemeAtlas.h"

#include "AtlasBuilder.h"
#include "Paint.h"
#include "Palette.h"

#include <QtMath>

using paint::circle;
using paint::fill;
using paint::roundedRect;
using paint::withAlpha;

namespace {

const QColor WHITE(Qt::white);
const QColor BLACK(Qt::black);
// The default size of an icon region, in points.
const QSizeF ICON(24, 24);

// Material icon code points.
namespace icon {
// These lie in Unicode's private use area, where a code has a meaning only within its own font, so
// they fit the icon font that paint::loadFonts loads and no ordinary text font. The nested
// namespace also keeps icon::SCALE, a picture of scales, apart from paint::SCALE, the pixels per
// point.
constexpr char16_t ACCESS_TIME = 0xe192, ACCOUNT_BALANCE_WALLET = 0xe850, ACCOUNT_CIRCLE = 0xe853,
                   ADD = 0xe145, ADD_CIRCLE = 0xe147, ARROW_BACK = 0xe5c4, BUSINESS = 0xe0af, CAKE = 0xe7e9,
                   CALENDAR = 0xe935, CALL = 0xe0b0, CARD_GIFTCARD = 0xe8f6, CHECK_BOX = 0xe834,
                   CHECK_BOX_BLANK = 0xe835, CHECK_CIRCLE = 0xe86c, CHEVRON_RIGHT = 0xe5cc, CLOSE = 0xe5cd,
                   CLOUD_OFF = 0xe2c1, CREDIT_CARD = 0xe870, CREDIT_SCORE = 0xeff1, DELETE = 0xe872,
                   DELETE_SWEEP = 0xe16c, DESCRIPTION = 0xe873, DIRECTIONS_WALK = 0xe536, EDIT = 0xe3c9,
                   EMAIL = 0xe0be, ERROR = 0xe000, EXPAND_LESS = 0xe5ce, EXPAND_MORE = 0xe5cf,
                   FAVORITE = 0xe87d, FAVORITE_BORDER = 0xe87e, GROUP_ADD = 0xe7f0, HOME = 0xe88a,
                   HOW_TO_REG = 0xe174, IMAGE = 0xe3f4, INFO = 0xe88e, LANGUAGE = 0xe894, LINK = 0xe157,
                   LOCAL_CAFE = 0xe541, LOCAL_OFFER = 0xe54e, LOCAL_PIZZA = 0xe552, LOCAL_SHIPPING = 0xe558,
                   LOCATION_CITY = 0xe7f1, LOCATION_ON = 0xe0c8, LUNCH_DINING = 0xea61, MAIL = 0xe158,
                   MENU = 0xe5d2, MILITARY_TECH = 0xea3f, NEAR_ME = 0xe569, NOTES = 0xe26c, PAYMENTS = 0xef63,
                   PEOPLE = 0xe7fb, PERCENT = 0xeb58, PERSON = 0xe7fd, PHONE = 0xe0cd, PHOTO_CAMERA = 0xe412,
                   PLACE = 0xe55f, PUBLIC = 0xe80b, QR_CODE = 0xef6b, RAMEN_DINING = 0xea64,
                   RATE_REVIEW = 0xe560, RECEIPT_LONG = 0xef6e, REDEEM = 0xe8b1, REMOVE = 0xe15b,
                   REMOVE_CIRCLE = 0xe15c, REMOVE_SHOPPING_CART = 0xe928, RESTAURANT = 0xe56c,
                   RESTAURANT_MENU = 0xe561, RADIO_CHECKED = 0xe837, RADIO_UNCHECKED = 0xe836, SCALE = 0xeb5f,
                   SCHEDULE = 0xe8b5, SELL = 0xf05b, SHARE = 0xe80d, SHOPPING_BAG = 0xf1cc,
                   SHOPPING_CART = 0xe8cc, SMS = 0xe625, STARS = 0xe8d0, STORE = 0xe8d1, SWAP_HORIZ = 0xe8d4,
                   TIMER = 0xe425, VERIFIED_USER = 0xe8e8, VPN_KEY = 0xe0da;
} // namespace icon

// A region that shows one icon.
struct Icon
{
    const char* name;
    char16_t code;
};

// The glyph fills the region's height. Code and colour are captured by copy, so the drawing does
// not depend on the caller's temporaries.
void glyphRegion(AtlasBuilder& atlas, const QString& name, char16_t code, const QColor& color,
                 QSizeF size = ICON)
{
    atlas.add(name, size,
              [=](QPainter& p, const QSizeF& s) { paint::glyph(p, QRectF(QPointF(), s), code, color); });
}

// A social network's short name in a rounded outline, as a tintable icon.
void lettersRegion(AtlasBuilder& atlas, const QString& name, const QString& letters, const QColor& color)
{
    atlas.add(name, ICON, [=](QPainter& p, const QSizeF&) {
        QPainterPath frame = roundedRect(QRectF(3, 3, 18, 18), 4);
        // Cutting the smaller rectangle out of the larger leaves a ring 1.75 points wide with a
        // transparent middle, so whatever lies behind the icon shows between the letters.
        frame = frame.subtracted(roundedRect(QRectF(4.75, 4.75, 14.5, 14.5), 2.5));
        fill(p, frame, color);
        // Two letters need a smaller size than one to stay inside the frame: 8 points instead of
        // 12.
        paint::text(p, QRectF(3, 3, 18, 18), letters, letters.size() > 1 ? 8 : 12, color);
    });
}

// A filled control skin: a rounded body inset 2 at the sides, 1 at the top and 3 at the
// bottom (where a touch ripple is clipped), over a soft shadow.
void buttonRegion(AtlasBuilder& atlas, const QString& name, const QColor& color, bool raised)
{
    atlas.add(name, QSizeF(20, 20), [=](QPainter& p, const QSizeF&) {
        // The margins leave room for the shadow. Its blur of 1.5 spreads 1.5 points and its offset
        // is 1, so below the body it ends at 17 + 1 + 1.5 = 19.5 of 20 points. A larger blur or
        // offset would be cut off at the region's edge.
        const QPainterPath body = roundedRect(QRectF(2, 1, 16, 16), 2);
        if (raised)
            paint::shadow(p, body, QPointF(0, 1), 1.5, withAlpha(BLACK, 0.35));
        // The body has the same place with or without a shadow, so a control does not shift when
        // it changes from one state's skin to another.
        fill(p, body, color);
    });
}

// Adds the six states of a two-state control. The kind is the prefix of the names: "check" gives
// "check-up-icon", "check-selected-up-icon" and so on. The first three show the off glyph, the
// selected ones the on glyph.
void checkIcons(AtlasBuilder& atlas, const Palette& c, const QString& kind, char16_t off, char16_t on)
{
    // Paler by mixing with white, not by transparency, so the icon looks the same over any
    // background. A channel of 128 becomes 204.
    const QColor disabled = paint::mix(c.gray(), WHITE, 0.6);
    const QColor selectedDisabled = paint::mix(c.primary(), WHITE, 0.6);
    glyphRegion(atlas, kind + "-up-icon", off, c.gray());
    glyphRegion(atlas, kind + "-down-icon", off, c.grayDark());
    glyphRegion(atlas, kind + "-disabled-icon", off, disabled);
    glyphRegion(atlas, kind + "-selected-up-icon", on, c.primary());
    glyphRegion(atlas, kind + "-selected-down-icon", on, c.primaryDark());
    glyphRegion(atlas, kind + "-selected-disabled-icon", on, selectedDisabled);
}

// Skins of the kit's controls and of the app's button, tab and field styles.
void controlSkins(AtlasBuilder& atlas, const Palette& c)
{
    // One flat colour over the whole region, without margin or rounding, so it can be stretched to
    // any size. The colour may be translucent, as for the header button below.
    const auto plain = [&atlas](const QString& name, const QSizeF& size, const QColor& color) {
        atlas.add(name, size, [=](QPainter& p, const QSizeF& s) { p.fillRect(QRectF(QPointF(), s), color); });
    };
    plain("quad", QSizeF(8, 8), WHITE);
    // The app bar takes the theme's bar colour, which only its picture carries.
    plain("background-header", QSizeF(4, 4), c.color("color_appbar"));
    plain("background-plain", QSizeF(4, 4), BLACK);
    plain("tab-up", QSizeF(8, 8), WHITE);
    plain("tab-border", QSizeF(4, 4), c.primary());
    plain("button-header-quiet-down", QSizeF(20, 24), withAlpha(BLACK, 0.08));
    atlas.add("tab-bottom-up", QSizeF(8, 8), [](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(), s), WHITE);
        // Half a point is a single pixel at two pixels per point: a hairline along the top edge.
        p.fillRect(QRectF(0, 0, s.width(), 0.5), QColor(0xdddddd));
    });

    // The radial effects differ in colour and strength alone. paint::ripple takes its radius from
    // the width, so their regions are square.
    atlas.add("radial-effect", QSizeF(64, 64), [](QPainter& p, const QSizeF& s) {
        paint::ripple(p, QRectF(QPointF(), s), withAlpha(BLACK, 0.2));
    });
    atlas.add("radial-effect-light", QSizeF(64, 64), [](QPainter& p, const QSizeF& s) {
        paint::ripple(p, QRectF(QPointF(), s), withAlpha(BLACK, 0.1));
    });
    // Captures the palette by reference, as other lambdas below do, so the palette has to live
    // until the region has been drawn.
    atlas.add("radial-effect-toggle-on", QSizeF(64, 64), [&c](QPainter& p, const QSizeF& s) {
        paint::ripple(p, QRectF(QPointF(), s), withAlpha(c.primary(), 0.2));
    });
    atlas.add("radial-effect-toggle-off", QSizeF(64, 64), [&c](QPainter& p, const QSizeF& s) {
        paint::ripple(p, QRectF(QPointF(), s), withAlpha(c.gray(), 0.25));
    });

    // Shared by the disabled primary, accent and round buttons. They are also drawn without a
    // shadow, so they look flat beside the enabled ones.
    const QColor disabledFill(0xc4c4c4);
    buttonRegion(atlas, "button-primary-up", c.primary(), true);
    buttonRegion(atlas, "button-primary-down", c.primaryDark(), true);
    buttonRegion(atlas, "button-primary-disabled", disabledFill, false);
    buttonRegion(atlas, "button-accent-up", c.accent(), true);
    buttonRegion(atlas, "button-accent-down", c.accentDark(), true);
    buttonRegion(atlas, "button-accent-disabled", disabledFill, false);
    buttonRegion(atlas, "button-white-up", WHITE, true);
    buttonRegion(atlas, "button-white-down", c.grayLight(), true);

    // A pressed highlight for buttons without a body of their own. It fills its region to the
    // edges, without the inset of buttonRegion, and its callers pass translucent colours so that
    // the background shows through.
    const auto quietDown = [&atlas](const QString& name, const QColor& color) {
        atlas.add(name, QSizeF(10, 10), [=](QPainter& p, const QSizeF& s) {
            fill(p, roundedRect(QRectF(QPointF(), s), 2), color);
        });
    };
    quietDown("button-primary-quiet-down", withAlpha(c.primary(), 0.14));
    quietDown("button-gray-quiet-down", withAlpha(BLACK, 0.08));

    const auto actionButton = [&atlas](const QString& name, const QColor& color, bool raised) {
        atlas.add(name, QSizeF(50, 50), [=](QPainter& p, const QSizeF&) {
            // The disc sits one point above the middle, leaving 4 points above and 6 below. The
            // shadow needs the extra space: it is moved down by 1.5 and spreads another 1.5,
            // ending at 47 of 50 points.
            const QPainterPath body = circle(QPointF(25, 24), 20);
            if (raised)
                paint::shadow(p, body, QPointF(0, 1.5), 2, withAlpha(BLACK, 0.35));
            fill(p, body, color);
        });
    };
    actionButton("button-call-to-action-primary-up", c.primary(), true);
    actionButton("button-call-to-action-primary-down", c.primaryDark(), true);
    actionButton("button-call-to-action-primary-disabled", disabledFill, false);

    atlas.add("button_black_up", QSizeF(40, 40), [](QPainter& p, const QSizeF&) {
        fill(p, circle(QPointF(20, 20), 16), withAlpha(BLACK, 0.45));
    });
    // The border comes from two fills, the smaller laid over the larger: 16 against 14 points
    // leaves a line of 1 point. The pressed state below uses 13, for a line of 1.5. Both keep the
    // outer body of buttonRegion, so toggles line up with the other buttons.
    atlas.add("button_toggle", QSizeF(20, 20), [&c](QPainter& p, const QSizeF&) {
        fill(p, roundedRect(QRectF(2, 1, 16, 16), 2), c.grayMiddle());
        fill(p, roundedRect(QRectF(3, 2, 14, 14), 1.5), WHITE);
    });
    atlas.add("button_toggle_down", QSizeF(20, 20), [&c](QPainter& p, const QSizeF&) {
        fill(p, roundedRect(QRectF(2, 1, 16, 16), 2), c.primary());
        // Almost white with a trace of the primary colour; the mix is opaque, so the border's fill
        // does not show through the middle.
        fill(p, roundedRect(QRectF(3.5, 2.5, 13, 13), 1), paint::mix(c.primary(), WHITE, 0.93));
    });

    checkIcons(atlas, c, "check", icon::CHECK_BOX_BLANK, icon::CHECK_BOX);
    checkIcons(atlas, c, "radio", icon::RADIO_UNCHECKED, icon::RADIO_CHECKED);
    glyphRegion(atlas, "loyalty_steps_check_icon", icon::CHECK_BOX, c.primary());

    // Text fields: a line along the bottom of an input, an outline around an area.
    const auto inputLine = [&atlas](const QString& name, const QColor& color, qreal thickness) {
        atlas.add(name, QSizeF(8, 16), [=](QPainter& p, const QSizeF& s) {
            // The lower edge stays 1 point above the bottom whatever the thickness, so a thicker
            // line grows upwards and the field does not jump on focus. In 16 points, thickness 1
            // covers 14 to 15 and thickness 2 covers 13 to 15. The rest of the region stays
            // transparent.
            p.fillRect(QRectF(0, s.height() - 1 - thickness, s.width(), thickness), color);
        });
    };
    const QColor focused = c.color("color_textinput_focused");
    const QColor error = c.color("color_textinput_error");
    inputLine("text-input-up", c.grayMiddle(), 1);
    inputLine("text-input-focused", focused, 2);
    inputLine("text-input-error", error, 2);
    const auto areaOutline = [&atlas](const QString& name, const QColor& color, qreal thickness) {
        atlas.add(name, QSizeF(20, 20), [=](QPainter& p, const QSizeF& s) {
            const QRectF box(QPointF(), s);
            // The whole shape is filled in the line's colour first, then covered with white inside
            // it; the other way round the white would be lost. The inner corner is rounded less to
            // follow the outer one: radius 2 for a thickness of 2. Unlike the input line, this
            // skin has an opaque white body.
            fill(p, roundedRect(box, 3), color);
            fill(p,
                 roundedRect(box.adjusted(thickness, thickness, -thickness, -thickness), 3 - thickness / 2),
                 WHITE);
        });
    };
    areaOutline("text-area-up", c.grayMiddle(), 1);
    areaOutline("text-area-focused", focused, 2);
    areaOutline("text-area-error", error, 2);

    atlas.add("date-time-spinner-background", QSizeF(10, 10), [](QPainter& p, const QSizeF& s) {
        fill(p, roundedRect(QRectF(QPointF(), s), 2), QColor(0xdddddd));
        fill(p, roundedRect(QRectF(QPointF(), s).adjusted(1, 1, -1, -1), 1.5), WHITE);
    });
    atlas.add("spinner-list-selection-overlay", QSizeF(10, 50), [&c](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(), s), withAlpha(c.primary(), 0.06));
        // The two lines mark the selected row. They sit 1 point in from the edges, at 1 to 2 and
        // at 48 to 49 of 50 points, so the overlay is symmetric.
        p.fillRect(QRectF(0, 1, s.width(), 1), c.primary());
        p.fillRect(QRectF(0, s.height() - 2, s.width(), 1), c.primary());
    });

    const auto dayButton = [&atlas](const QString& name, const QColor& border, const QColor& body) {
        atlas.add(name, QSizeF(16, 16), [=](QPainter& p, const QSizeF& s) {
            // The border is the rim that the body, inset by 1 point, leaves uncovered. With the
            // same colour for both, as in the selected and disabled states, the button becomes a
            // plain tile.
            fill(p, roundedRect(QRectF(QPointF(), s), 3), border);
            fill(p, roundedRect(QRectF(QPointF(), s).adjusted(1, 1, -1, -1), 2), body);
        });
    };
    dayButton("button-order-self-time-up", c.grayMiddle(), WHITE);
    dayButton("button-order-self-time-selected", c.primary(), c.primary());
    dayButton("button-order-self-time-disabled", c.grayLight(), c.grayLight());
}

// Stretchable pictures that their users tint or lay behind cards and texts.
void tintedShapes(AtlasBuilder& atlas)
{
    // White is the neutral colour for a tint that multiplies, so it takes on the tint exactly; a
    // grey shape would darken it.
    atlas.add("circle", QSizeF(16, 16),
              [](QPainter& p, const QSizeF&) { fill(p, circle(QPointF(8, 8), 8), WHITE); });
    // An underline: 1 point high, near the bottom of an otherwise transparent region.
    atlas.add("label_link", QSizeF(8, 8),
              [](QPainter& p, const QSizeF&) { p.fillRect(QRectF(0, 6, 8, 1), WHITE); });
    // A strike-through: the line runs from 7.5 to 8.5, the exact middle of 16 points, so it
    // crosses the text wherever the region is stretched over it evenly.
    atlas.add("renderer_menu_product_old_price", QSizeF(16, 16),
              [](QPainter& p, const QSizeF&) { p.fillRect(QRectF(0, 7.5, 16, 1), WHITE); });
    atlas.add("dotted_line", QSizeF(400, 1), [](QPainter& p, const QSizeF& s) {
        // Dots 1 point wide at a spacing of 3 points, so gaps of 2 lie between them.
        for (qreal x = 0.5; x < s.width(); x += 3)
            fill(p, circle(QPointF(x + 0.5, 0.5), 0.5), WHITE);
    });
    // The torn edge along the bottom of the check, one tooth per tile.
    atlas.add("check_background", QSizeF(12, 6), [](QPainter& p, const QSizeF&) {
        // Both side edges are 1 point high and the tooth's tip reaches 6 points in the middle.
        // Because the left and right edges match, tiles laid side by side join without a step;
        // changing one side's height means changing the other's.
        QPainterPath edge;
        edge.addPolygon(
            QPolygonF({QPointF(0, 0), QPointF(12, 0), QPointF(12, 1), QPointF(6, 6), QPointF(0, 1)}));
        fill(p, edge, WHITE);
    });
    atlas.add("news_time_background", QSizeF(8, 26),
              [](QPainter& p, const QSizeF& s) { fill(p, roundedRect(QRectF(QPointF(), s), 1), WHITE); });
    atlas.add("renderer_main_about_worktime_background", QSizeF(20, 20),
              [](QPainter& p, const QSizeF& s) { fill(p, roundedRect(QRectF(QPointF(), s), 4), WHITE); });
    atlas.add("loyalty_steps_popup_background", QSizeF(8, 8),
              [](QPainter& p, const QSizeF& s) { fill(p, roundedRect(QRectF(QPointF(), s), 2), WHITE); });
    // A card's shadow, reaching 3 points past the card (inset 3 in the picture).
    atlas.add("shadow_z1", QSizeF(20, 20), [](QPainter& p, const QSizeF&) {
        // Draws the shadow alone, with no card over it. The blur of 2.2 rounds to box radius 1, a
        // spread of 1.5 points; with the offset of 0.75 the shadow ends 2.25 points below the
        // card's edge, inside the margin of 3.
        paint::shadow(p, roundedRect(QRectF(3, 3, 14, 14), 1), QPointF(0, 0.75), 2.2, withAlpha(BLACK, 0.3));
    });
}

// Icons in white: their users tint them (styles of app-bar and quiet buttons, drawer rows,
// form blocks, tabs, badges, the points history's rows).
void tintedIcons(AtlasBuilder& atlas)
{
    // Several names share a glyph, such as PLACE for "navigation_drawer_address", "about_address"
    // and "order_address". They are separate regions all the same, so the picture behind one name
    // can change without touching the others. A new white icon of the default size needs one more
    // row here.
    const Icon icons[] = {
        {"appbar_back", icon::ARROW_BACK},
        {"appbar_menu", icon::MENU},
        {"appbar_clear", icon::DELETE_SWEEP},
        {"navigation_drawer_home", icon::HOME},
        {"navigation_drawer_cart", icon::SHOPPING_CART},
        {"navigation_drawer_delivery", icon::LOCAL_SHIPPING},
        {"navigation_drawer_address", icon::PLACE},
        {"navigation_drawer_orders", icon::RECEIPT_LONG},
        {"navigation_drawer_favorites", icon::FAVORITE},
        {"navigation_drawer_profile", icon::PERSON},
        {"navigation_drawer_language", icon::LANGUAGE},
        {"navigation_drawer_info", icon::INFO},
        {"navigation_drawer_franchise", icon::BUSINESS},
        {"navigation_drawer_phone", icon::PHONE},
        {"navigation_drawer_email", icon::EMAIL},
        {"navigation_drawer_site", icon::PUBLIC},
        {"navigation_drawer_instagram", icon::PHOTO_CAMERA},
        {"about_address", icon::PLACE},
        {"about_phone", icon::CALL},
        {"about_email", icon::MAIL},
        {"about_site", icon::LINK},
        {"about_instagram", icon::PHOTO_CAMERA},
        {"about_additional", icon::INFO},
        {"arrow_to_bottom", icon::EXPAND_MORE},
        {"arrow_to_up", icon::EXPAND_LESS},
        {"arrow_to_right", icon::CHEVRON_RIGHT},
        {"plus", icon::ADD},
        {"minus", icon::REMOVE},
        {"order_personal", icon::PERSON},
        {"order_address", icon::PLACE},
        {"order_time", icon::SCHEDULE},
        {"order_persons", icon::PEOPLE},
        {"order_additional", icon::NOTES},
        {"order_confidence", icon::VERIFIED_USER},
        {"order_button_address", icon::NEAR_ME},
        {"profile_person", icon::PERSON},
        {"profile_phone", icon::PHONE},
        {"profile_calendar", icon::CALENDAR},
        {"profile_code", icon::VPN_KEY},
        {"profile_delete", icon::DELETE},
        {"profile_orders", icon::RECEIPT_LONG},
        {"profile_favorites", icon::FAVORITE},
        {"profile_mark", icon::PLACE},
        {"bonus_qr", icon::QR_CODE},
        {"bonus_promo", icon::LOCAL_OFFER},
        {"bonus_currency", icon::STARS},
        {"check_present", icon::CARD_GIFTCARD},
        {"news_time_clock", icon::ACCESS_TIME},
        {"product_favorite", icon::FAVORITE_BORDER},
        {"product_favorite_selected", icon::FAVORITE},
        {"loyalty_birthday", icon::CAKE},
        {"loyalty_history_cardchange", icon::SWAP_HORIZ},
        {"loyalty_history_firstbuy", icon::SHOPPING_BAG},
        {"loyalty_history_invite", icon::GROUP_ADD},
        {"loyalty_history_order", icon::RECEIPT_LONG},
        {"loyalty_history_promo", icon::LOCAL_OFFER},
        {"loyalty_history_register", icon::HOW_TO_REG},
        {"loyalty_history_sell", icon::SELL},
        {"loyalty_history_share", icon::SHARE},
        {"plus_bonus", icon::ADD_CIRCLE},
        {"minus_bonus", icon::REMOVE_CIRCLE},
    };
    for (const Icon& entry : icons)
        glyphRegion(atlas, QString::fromLatin1(entry.name), entry.code, WHITE);
    // These networks appear as letters, drawn in the text font and not taken from the icon font.
    lettersRegion(atlas, "navigation_drawer_vk", "vk", WHITE);
    lettersRegion(atlas, "about_vk", "vk", WHITE);
    lettersRegion(atlas, "about_fb", "f", WHITE);
    lettersRegion(atlas, "about_ok", "ok", WHITE);
    // Larger icons pass their own size. The glyph's outline is drawn anew at that size, so it is
    // as sharp as the small ones.
    glyphRegion(atlas, "screen-order-details-review", icon::RATE_REVIEW, WHITE, QSizeF(40, 40));
    glyphRegion(atlas, "load_error", icon::CLOUD_OFF, WHITE, QSizeF(40, 40));
    glyphRegion(atlas, "navigation_drawer_photo", icon::ACCOUNT_CIRCLE, WHITE, QSizeF(64, 64));
}

// Icons shown in their own colours.
void colouredIcons(AtlasBuilder& atlas, const Palette& c)
{
    const Icon primary[] = {
        {"product_description", icon::DESCRIPTION},
        {"product_weight", icon::SCALE},
        {"product_values", icon::RESTAURANT_MENU},
        {"pay_money", icon::PAYMENTS},
        {"pay_card", icon::CREDIT_CARD},
        {"pay_online", icon::CREDIT_SCORE},
        {"profile_rank_name", icon::MILITARY_TECH},
        {"profile_rank_discount", icon::PERCENT},
        {"profile_rank_time", icon::TIMER},
        {"edit", icon::EDIT},
    };
    for (const Icon& entry : primary)
        glyphRegion(atlas, QString::fromLatin1(entry.name), entry.code, c.primary());
    // The following icons stay out of the table because their colour or their size differs from
    // its rows.
    glyphRegion(atlas, "close", icon::CLOSE, c.grayDark());
    glyphRegion(atlas, "screen-delivery-point-distance", icon::DIRECTIONS_WALK, c.primary(), QSizeF(16, 16));
    glyphRegion(atlas, "loyalty_steps_present_icon", icon::REDEEM, c.primary(), QSizeF(32, 32));
    glyphRegion(atlas, "loyalty_steps_present_button", icon::CARD_GIFTCARD, c.primary(), QSizeF(32, 32));
    // The success colour is the first entry of a list in the palette, while the error icon shares
    // the colour of text fields in error, so changing that key changes both.
    glyphRegion(atlas, "alert_success", icon::CHECK_CIRCLE, c.entry("colors_worktime", 0), QSizeF(64, 64));
    glyphRegion(atlas, "alert_error", icon::ERROR, c.color("color_textinput_error"), QSizeF(64, 64));

    atlas.add("popup_order_review_butoon_icon_close", ICON, [](QPainter& p, const QSizeF&) {
        // A translucent dark disc keeps the white cross readable over pictures of any brightness.
        fill(p, circle(QPointF(12, 12), 11), withAlpha(BLACK, 0.55));
        paint::glyph(p, QRectF(3, 3, 18, 18), icon::CLOSE, WHITE);
    });

    // Map markers: a pin with a white halo so that it stands out on any tile.
    const auto pin = [&atlas](const QString& name, char16_t code, const QColor& color) {
        atlas.add(name, QSizeF(40, 40), [=](QPainter& p, const QSizeF& s) {
            const QRectF box(QPointF(), s);
            // The halo is the same glyph in a box of 43 points instead of 40 around the same
            // centre, painted first so that the coloured pin covers all but its rim. Swapping the
            // two calls would leave only a white pin.
            paint::glyph(p, box.adjusted(-1.5, -1.5, 1.5, 1.5), code, WHITE);
            paint::glyph(p, box, code, color);
        });
    };
    pin("screen-delivery-point-map-mark", icon::LOCATION_ON, c.primary());
    pin("screen-delivery-point-map-mark-selected", icon::LOCATION_ON, c.primaryDark());
    pin("google_mark", icon::PLACE, c.gray());
    pin("google_mark_selected", icon::PLACE, c.primary());
    const auto zoom = [&atlas](const QString& name, char16_t code, const QColor& color) {
        atlas.add(name, QSizeF(40, 40), [=](QPainter& p, const QSizeF&) {
            // As with the round buttons, the centre lies a little above the middle to leave space
            // for the shadow. The glyph's box, 24 points from (8, 7), has the same centre (20, 19)
            // and must move along with the disc.
            const QPainterPath body = circle(QPointF(20, 19), 17);
            paint::shadow(p, body, QPointF(0, 1), 1.5, withAlpha(BLACK, 0.35));
            fill(p, body, WHITE);
            paint::glyph(p, QRectF(8, 7, 24, 24), code, color);
        });
    };
    zoom("button-icon-zoom-in", icon::ADD, c.grayDark());
    zoom("button-icon-zoom-out", icon::REMOVE, c.grayDark());

    // Share buttons: a coloured disc with the network's sign in white.
    struct Share
    {
        const char* name;
        QRgb color;
        // Used only when letters is null; the rows with letters set it to 0.
        char16_t code;
        const char* letters;
    };
    const Share shares[] = {
        {"share_phone", 0x43a047, icon::SMS, nullptr},
        {"share_email", 0x546e7a, icon::EMAIL, nullptr},
        {"share_fb", 0x3f51b5, 0, "f"},
        {"share_ok", 0xef6c00, 0, "ok"},
        {"share_vk", 0x1e88e5, 0, "vk"},
    };
    for (const Share& share : shares)
        atlas.add(QString::fromLatin1(share.name), QSizeF(48, 48), [share](QPainter& p, const QSizeF&) {
            // The row is captured by copy, and its letters point to string literals, which live as
            // long as the program. A second character other than the terminating zero means two
            // letters, hence size 15; a single letter gets 22.
            fill(p, circle(QPointF(24, 24), 22), QColor(share.color));
            if (share.letters)
                paint::text(p, QRectF(0, 0, 48, 48), QString::fromLatin1(share.letters),
                            share.letters[1] ? 15 : 22, WHITE);
            else
                paint::glyph(p, QRectF(12, 12, 24, 24), share.code, WHITE);
        });
}

// The brand mark: a round badge with a flame-coloured bowl, and the name beside it.
void logo(QPainter& p, const QRectF& box, const Palette& c)
{
    // All measures follow from the height, so the mark scales with its box. At 32 points the badge
    // has a radius of 16, and the bowl's box is 20.48 wide, centred because 0.18 + 0.64 + 0.18 =
    // 1. The name starts 38.4 points from the left.
    const qreal side = box.height();
    fill(p, circle(box.topLeft() + QPointF(side / 2, side / 2), side / 2), c.primary());
    paint::glyph(p,
                 QRectF(box.topLeft() + QPointF(side * 0.18, side * 0.18), QSizeF(side * 0.64, side * 0.64)),
                 icon::RAMEN_DINING, WHITE);
    QPainterPath name = paint::textPath(QStringLiteral("OvenLark"), side * 0.62, true);
    // textPath puts the ink's top left corner at the origin, so this shift places the left edge
    // exactly and centres the name's ink on the badge.
    name.translate(box.left() + side * 1.2, box.center().y() - name.boundingRect().height() / 2);
    fill(p, name, c.primary());
}

// An empty state: a light disc with a large icon.
void emptyState(AtlasBuilder& atlas, const QString& name, char16_t code, const QColor& disc,
                const QColor& color, qreal side)
{
    atlas.add(name, QSizeF(side, side), [=](QPainter& p, const QSizeF&) {
        fill(p, circle(QPointF(side / 2, side / 2), side / 2), disc);
        // The local name hides the namespace icon within this lambda, so the glyph has to come in
        // as the parameter code. For a side of 120 the icon is 66 points wide and starts at 27.
        const qreal icon = side * 0.55;
        paint::glyph(p, QRectF((side - icon) / 2, (side - icon) / 2, icon, icon), code, color);
    });
}

// Faint food icons strewn over a picture.
void pattern(QPainter& p, const QRectF& box, const QColor& color, qreal step)
{
    // The loop picks from these with i % 5, so the divisor has to follow the number of codes.
    const char16_t codes[] = {icon::LOCAL_PIZZA, icon::LOCAL_CAFE, icon::LUNCH_DINING, icon::RAMEN_DINING,
                              icon::RESTAURANT};
    int i = 0;
    for (qreal y = box.top(); y < box.bottom(); y += step, ++i)
        for (qreal x = box.left() + (i % 2) * step / 2; x < box.right(); x += step, ++i)
            paint::glyph(p, QRectF(x, y, step * 0.45, step * 0.45), codes[i % 5], color);
}

void pictures(AtlasBuilder& atlas, const Palette& c)
{
    // Both logos have the same drawing but separate names, so either can be changed alone.
    atlas.add("logo", QSizeF(132, 32),
              [&c](QPainter& p, const QSizeF& s) { logo(p, QRectF(QPointF(), s), c); });
    atlas.add("drawer-logo", QSizeF(132, 32),
              [&c](QPainter& p, const QSizeF& s) { logo(p, QRectF(QPointF(), s), c); });

    // Every empty state and logo disc below shares this light colour; grey icons mark the empty
    // lists, primary ones the language, places and delivery pictures.
    const QColor disc = c.grayLight();
    emptyState(atlas, "empty_menu", icon::RESTAURANT_MENU, disc, c.grayMiddle(), 120);
    emptyState(atlas, "empty_cart", icon::REMOVE_SHOPPING_CART, disc, c.grayMiddle(), 120);
    emptyState(atlas, "empty_orders", icon::RECEIPT_LONG, disc, c.grayMiddle(), 120);
    emptyState(atlas, "empty_addresses", icon::PLACE, disc, c.grayMiddle(), 120);
    emptyState(atlas, "empty_favorites", icon::FAVORITE_BORDER, disc, c.grayMiddle(), 120);
    emptyState(atlas, "empty_loyalties", icon::REDEEM, disc, c.grayMiddle(), 120);
    emptyState(atlas, "language_logo", icon::LANGUAGE, disc, c.primary(), 128);
    emptyState(atlas, "places_logo", icon::LOCATION_CITY, disc, c.primary(), 128);
    emptyState(atlas, "delivery_courier", icon::LOCAL_SHIPPING, disc, c.primary(), 64);
    emptyState(atlas, "delivery_self", icon::DIRECTIONS_WALK, disc, c.primary(), 64);
    emptyState(atlas, "delivery_restaurant", icon::RESTAURANT, disc, c.primary(), 64);

    atlas.add("default_image", QSizeF(96, 96), [&c](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(), s), c.color("color_default_image_bg"));
        // The box is centred: (96 - 40) / 2 = 28.
        paint::glyph(p, QRectF(28, 28, 40, 40), icon::IMAGE, QColor(0xc8c8c8));
    });
    atlas.add("bonus_background", QSizeF(328, 128), [&c](QPainter& p, const QSizeF& s) {
        QLinearGradient gradient(0, 0, s.width(), s.height());
        gradient.setColorAt(0, c.primaryLight());
        gradient.setColorAt(1, c.primaryDark());
        p.fillRect(QRectF(QPointF(), s), gradient);
        // Six faint stars, 56 points apart from x = 30 on, alternate between the lower row at 92
        // and the upper row at 32, beginning with the lower.
        for (int i = 0; i < 6; ++i)
            fill(p, paint::star(QPointF(30 + i * 56, i % 2 ? 32 : 92), 22, 9), withAlpha(WHITE, 0.08));
    });
    atlas.add("navigation_drawer_header_bg", QSizeF(280, 160), [&c](QPainter& p, const QSizeF& s) {
        QLinearGradient gradient(0, 0, 0, s.height());
        gradient.setColorAt(0, QColor(0xfafafa));
        gradient.setColorAt(1, c.grayLight());
        p.fillRect(QRectF(QPointF(), s), gradient);
        pattern(p, QRectF(QPointF(), s), withAlpha(c.primary(), 0.07), 44);
    });
    // Five stars cut out of white, so that the rating bar behind shows through them.
    atlas.add("order_review_stars", QSizeF(200, 40), [&c](QPainter& p, const QSizeF& s) {
        // The holes are cut from the path before anything is painted. Painting stars in a
        // transparent colour over a white rectangle would change nothing, as normal drawing blends
        // on top.
        QPainterPath cover;
        cover.addRect(QRectF(QPointF(), s));
        QPainterPath outlines;
        for (int i = 0; i < 5; ++i) {
            const QPointF centre(20 + i * 40, 21);
            cover = cover.subtracted(paint::star(centre, 17, 7));
            // A star of radii 17 and 7 less one of 15.5 and 6.2 leaves a thin rim just inside the
            // hole. It marks the star's shape even where the bar behind is as white as the cover.
            outlines = outlines.united(paint::star(centre, 17, 7).subtracted(paint::star(centre, 15.5, 6.2)));
        }
        fill(p, cover, WHITE);
        fill(p, outlines, c.grayMiddle());
    });
}

// The app-bar cart, bouncing and blushing once: frame 00 is the rest state.
void cartAnimation(AtlasBuilder& atlas, const Palette& c)
{
    constexpr int FRAMES = 18;
    for (int i = 0; i < FRAMES; ++i) {
        // Half a sine wave: 0 in the first frame, nearly 1 in frames 8 and 9, and back to 0 in the
        // last, which is why it divides by FRAMES - 1. Played in a loop, the animation therefore
        // ends where it starts.
        const qreal phase = qSin(M_PI * i / (FRAMES - 1));
        // Two digits with a leading zero make the order of the names as text equal to the order of
        // the frames, for up to 100 frames.
        const QString name = QStringLiteral("animation_cart_%1").arg(i, 2, 10, QLatin1Char('0'));
        // The phase is captured by copy because it belongs to this turn of the loop; the palette
        // is captured by reference.
        atlas.add(name, ICON, [=, &c](QPainter& p, const QSizeF&) {
            const qreal side = 20 + 4 * phase;
            // Recomputing the corner from the side keeps the cart centred on (12, 12) as it grows
            // from 20 to almost 24 points, the full region. In frame 8 the phase is about 0.996,
            // which gives a side of 23.98 and nearly the pure primary colour.
            const QRectF box(12 - side / 2, 12 - side / 2, side, side);
            paint::glyph(p, box, icon::SHOPPING_CART, paint::mix(c.appbarFont(), c.primary(), phase));
        });
    }
}

} // namespace

void drawThemeAtlas(AtlasBuilder& atlas, const Palette& palette)
{
    // The groups do not depend on each other; their order is just the order in which regions reach
    // the builder. The two tinted groups take no palette, as their colours are fixed.
    controlSkins(atlas, palette);
    tintedShapes(atlas);
    tintedIcons(atlas);
    colouredIcons(atlas, palette);
    pictures(atlas, palette);
    cartAnimation(atlas, palette);
}

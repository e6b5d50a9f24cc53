/*
 * Turns a font style name into a text format by looking the name up in a fixed table of rows. The
 * table is built once, on the first lookup, and holds size, alignments and weight as plain values,
 * but for colour just a description of where to find it. FontTable::format copies the plain values
 * and resolves the colour anew at each call through Colour::read. A format asked for after the
 * colour table changes therefore gets the new colour, while one handed out earlier keeps the old
 * one.
 */
#include "theme/FontTable.h"

#include "theme/AppTheme.h"
#include "theme/ColorName.h"

#include <QHash>

namespace app {

namespace {

using H = platform::HorizontalAlign;
using V = platform::VerticalAlign;

// The amount badge of the app-bar cart has a size of its own.
constexpr int APPBAR_AMOUNT_SIZE = 10;

// Where a row takes its colour from: a key of the colour table, an entry of a list key, or
// a fixed colour.
struct Colour
{
    // A null key marks a fixed colour, and read() tests for it first. With a key set, fixedColor
    // is ignored; without one, index is ignored.
    QString key;
    // Minus one means that the key stands for a single colour. Zero and above pick an entry of the
    // key's list, so 0 is a real entry and cannot double as the mark for "no index".
    int index = -1;
    QRgb fixedColor = 0;

    // These three makers set the fields in just the combinations that read() tells apart. The key
    // is stored, not the colour behind it, so building a row does not look anything up in the
    // colour table.
    static Colour of(const QString& key) { return {key, -1, 0}; }
    static Colour entry(const QString& key, int index) { return {key, index, 0}; }
    static Colour fixed(QRgb color) { return {QString(), -1, color}; }

    // For example, of(primary) ends in AppTheme::color(primary), entry(worktime, 1) ends in
    // AppTheme::color(worktime, 1), and fixed(LINK_COLOR) gives back LINK_COLOR without asking the
    // colour table, so a theme change does not reach it.
    QRgb read() const
    {
        if (key.isNull())
            return fixedColor;
        return index < 0 ? AppTheme::color(key) : AppTheme::color(key, index);
    }
};

// The rows of the list below fill these fields by position, so the order here is part of their
// meaning: a field added or moved in the middle shifts the values of every row.
struct Row
{
    // Points to a string literal, which lives as long as the program, so the copies of a row kept
    // in the hash stay valid after the local list is gone.
    const char* name;
    // A copy taken when the table is built, unlike the colour, which is looked up for each format.
    int size;
    Colour colour;
    H align;
    V verticalAlign;
    bool bold;
};

// Hands out the one shared table by reference. Nothing changes it once it is built, so iterators
// into it stay valid for as long as a caller needs them.
const QHash<QString, Row>& rows()
{
    // The initialiser runs on the first call, and C++ makes other threads wait until it is done.
    // Keeping the table inside the function also means that the AppTheme and ColorName values are
    // read at that first call, not during the start-up of this file.
    static const QHash<QString, Row> table = [] {
        // Each row reads: name, size, colour source, horizontal alignment, vertical alignment,
        // bold. The order of the rows has no effect on a lookup, since they go into a hash by
        // name.
        const Row list[] = {
            {"style-button-accent", AppTheme::fsButton, Colour::of(ColorName::white), H::Left, V::Top, false},
            {"style-button-alert-gray", AppTheme::fsButton, Colour::of(ColorName::gray), H::Left, V::Top,
             false},
            {"style-button-alert-primary", AppTheme::fsButton, Colour::of(ColorName::primary), H::Left,
             V::Top, false},
            {"style-button-gray-quiet", AppTheme::fsButton, Colour::of(ColorName::gray), H::Left, V::Top,
             false},
            {"style-button-loyalty-add", AppTheme::fsButton, Colour::of(ColorName::black), H::Left, V::Top,
             false},
            {"style-button-primary", AppTheme::fsButton, Colour::of(ColorName::white), H::Left, V::Top,
             false},
            {"style-button-primary-quiet", AppTheme::fsButton, Colour::of(ColorName::primary), H::Left,
             V::Top, false},
            {"style-button-toggle", AppTheme::fsRegular, Colour::of(ColorName::gray), H::Left, V::Top, false},
            {"style-button-toggle-selected", AppTheme::fsRegular, Colour::of(ColorName::primary), H::Left,
             V::Top, false},
            {"style-label-appbar", AppTheme::fsLarge, Colour::of(ColorName::appbar_font), H::Center, V::Top,
             false},
            {"style-label-appbar-price", AppTheme::fsCaption, Colour::of(ColorName::appbar_font), H::Center,
             V::Bottom, false},
            {"style-label-appbar-amount", APPBAR_AMOUNT_SIZE, Colour::of(ColorName::white), H::Center,
             V::Middle, false},
            {"style-label-busy-loader", AppTheme::fsRegular, Colour::of(ColorName::black), H::Left, V::Top,
             false},
            {"style-label-caption", AppTheme::fsCaption, Colour::of(ColorName::black), H::Left, V::Top,
             false},
            {"style-label-caption-gray", AppTheme::fsCaption, Colour::of(ColorName::gray), H::Left, V::Top,
             false},
            {"style-label-caption-link", AppTheme::fsCaption, Colour::fixed(AppTheme::LINK_COLOR), H::Left,
             V::Top, true},
            {"style-label-large-link-primary", AppTheme::fsRegular, Colour::of(ColorName::primary), H::Left,
             V::Top, true},
            {"style-label-drawer-header", AppTheme::fsRegular, Colour::of(ColorName::drawer_header_font),
             H::Left, V::Top, false},
            {"style-label-drawer-text", AppTheme::fsRegular, Colour::of(ColorName::drawer_renderer_text_font),
             H::Left, V::Top, false},
            {"style-label-drawer-title", AppTheme::fsRegular, Colour::of(ColorName::drawer_title_font),
             H::Left, V::Top, false},
            {"style-label-large-middle-center-closed", AppTheme::fsLarge,
             Colour::entry(ColorName::worktime, 1), H::Center, V::Middle, false},
            {"style-label-large-middle-center-opend", AppTheme::fsLarge,
             Colour::entry(ColorName::worktime, 0), H::Center, V::Middle, false},
            {"style-label-extra-bold", AppTheme::fsExtra, Colour::of(ColorName::black), H::Left, V::Top,
             true},
            {"style-label-extra-bold-loyalty", AppTheme::fsExtra,
             Colour::of(ColorName::fragment_loyalty_title_font), H::Left, V::Top, true},
            {"style-label-fragment-title", AppTheme::fsTitle, Colour::of(ColorName::fragment_title_font),
             H::Left, V::Top, false},
            {"style-label-fragment-title-center", AppTheme::fsTitle,
             Colour::of(ColorName::fragment_title_font), H::Center, V::Top, false},
            {"style-label-large", AppTheme::fsLarge, Colour::of(ColorName::black), H::Left, V::Top, false},
            {"style-label-large-bold", AppTheme::fsLarge, Colour::of(ColorName::black), H::Left, V::Top,
             false},
            {"style-label-large-gray", AppTheme::fsLarge, Colour::of(ColorName::gray), H::Left, V::Top,
             false},
            {"style-label-large-center", AppTheme::fsLarge, Colour::of(ColorName::black), H::Center, V::Top,
             false},
            {"style-label-large-center-gray", AppTheme::fsLarge, Colour::of(ColorName::gray), H::Center,
             V::Top, false},
            {"style-label-large-center-white", AppTheme::fsLarge, Colour::of(ColorName::white), H::Center,
             V::Top, false},
            {"style-label-large-primary", AppTheme::fsLarge, Colour::of(ColorName::primary), H::Left, V::Top,
             false},
            {"style-label-regular", AppTheme::fsRegular, Colour::of(ColorName::black), H::Left, V::Top,
             false},
            {"style-label-regular-bold", AppTheme::fsRegular, Colour::of(ColorName::black), H::Left, V::Top,
             true},
            {"style-label-regular-center", AppTheme::fsRegular, Colour::of(ColorName::black), H::Center,
             V::Top, false},
            {"style-label-regular-gray", AppTheme::fsRegular, Colour::of(ColorName::gray), H::Left, V::Top,
             false},
            {"style-label-regular-gray-center", AppTheme::fsRegular, Colour::of(ColorName::gray), H::Center,
             V::Top, false},
            {"style-label-regular-gray-dark", AppTheme::fsRegular, Colour::of(ColorName::gray_dark), H::Left,
             V::Top, false},
            {"style-label-regular-gray-middle", AppTheme::fsRegular, Colour::of(ColorName::gray), H::Left,
             V::Middle, false},
            {"style-label-regular-middle", AppTheme::fsRegular, Colour::of(ColorName::black), H::Left,
             V::Middle, false},
            {"style-label-regular-middle-center", AppTheme::fsRegular, Colour::of(ColorName::black),
             H::Center, V::Middle, false},
            {"style-label-regular-price", AppTheme::fsRegular, Colour::of(ColorName::price), H::Left, V::Top,
             false},
            {"style-label-regular-primary", AppTheme::fsRegular, Colour::of(ColorName::primary), H::Left,
             V::Top, false},
            {"style-label-regular-primary-bold", AppTheme::fsRegular, Colour::of(ColorName::primary), H::Left,
             V::Top, true},
            {"style-label-regular-white", AppTheme::fsRegular, Colour::of(ColorName::white), H::Left, V::Top,
             false},
            {"style-label-regular-white-middle", AppTheme::fsRegular, Colour::of(ColorName::white), H::Left,
             V::Middle, false},
            {"style-label-regular-white-middle-center", AppTheme::fsRegular, Colour::of(ColorName::white),
             H::Center, V::Middle, false},
            {"style-label-stepper", AppTheme::fsTitle, Colour::of(ColorName::black), H::Center, V::Top,
             false},
            {"style-label-title", AppTheme::fsTitle, Colour::of(ColorName::black), H::Left, V::Top, false},
            {"style-label-title-bold", AppTheme::fsTitle, Colour::of(ColorName::black), H::Left, V::Top,
             true},
            {"style-label-title-bold-middle", AppTheme::fsTitle, Colour::of(ColorName::black), H::Left,
             V::Middle, true},
            {"style-label-title-center", AppTheme::fsTitle, Colour::of(ColorName::black), H::Center, V::Top,
             false},
            {"style-label-title-center-gray", AppTheme::fsTitle, Colour::of(ColorName::gray), H::Center,
             V::Top, false},
            {"style-label-title-primary", AppTheme::fsTitle, Colour::of(ColorName::primary), H::Left, V::Top,
             false},
            {"style-label-title-primary-bold", AppTheme::fsTitle, Colour::of(ColorName::primary), H::Left,
             V::Top, true},
            {"style-label-title-white-center", AppTheme::fsTitle, Colour::of(ColorName::white), H::Center,
             V::Top, false},
            {"style-label-toast", AppTheme::fsRegular, Colour::of(ColorName::white), H::Left, V::Top, false},
            {"style-input", AppTheme::fsTitle, Colour::of(ColorName::input_font), H::Left, V::Top, false},
            {"style-input-error", AppTheme::fsCaption, Colour::of(ColorName::input_error), H::Left, V::Top,
             false},
            {"style-input-mark", AppTheme::fsCaption, Colour::of(ColorName::input_error), H::Left, V::Top,
             false},
            {"style-input-phone-code", AppTheme::fsTitle, Colour::of(ColorName::input_focused), H::Left,
             V::Top, false},
            {"style-input-prompt", AppTheme::fsRegular, Colour::of(ColorName::input_prompt), H::Left, V::Top,
             false},
            {"style-input-prompt-error", AppTheme::fsRegular, Colour::of(ColorName::input_error), H::Left,
             V::Top, false},
            {"style-input-prompt-focused", AppTheme::fsRegular, Colour::of(ColorName::input_focused), H::Left,
             V::Top, false},
            {"style-tab", AppTheme::fsTitle, Colour::of(ColorName::tabbar_font), H::Center, V::Top, false},
            {"style-tab-selected", AppTheme::fsTitle, Colour::of(ColorName::tabbar_font_selected), H::Center,
             V::Top, true},
        };
        QHash<QString, Row> byName;
        // The insert replaces an earlier entry with the same key, so if two rows shared a name,
        // the later one in the list would win without a warning. Names must therefore be unique.
        for (const Row& row : list)
            byName.insert(QString::fromLatin1(row.name), row);
        return byName;
    }();
    return table;
}

} // namespace

// Builds a fresh format from the row and the current colours. For "style-label-appbar-amount" that
// is the main family at size 10, in the colour now behind the white key, centred horizontally, in
// the middle vertically and not bold.
std::optional<platform::TextFormat> FontTable::format(const QString& styleName)
{
    // The match is exact and case-sensitive, with no fallback to a shorter name.
    // "style-tab-selected" takes nothing from "style-tab"; it has a full row of its own, so a
    // change to one must be repeated in the other where both should follow.
    const auto it = rows().constFind(styleName);
    if (it == rows().constEnd())
        return std::nullopt;
    // Fields of the format that are not assigned below keep the defaults of TextFormat.
    platform::TextFormat format;
    // The family is the one property that no row can choose: it is the same for all styles.
    format.family = AppTheme::fMain;
    format.size = it->size;
    format.color = it->colour.read();
    format.align = it->align;
    format.verticalAlign = it->verticalAlign;
    format.bold = it->bold;
    return format;
}

} // namespace app

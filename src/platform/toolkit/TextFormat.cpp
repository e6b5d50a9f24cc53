/*
 * Turns the plain values of a text format into what Qt draws with: a QFont from font() and
 * alignment flags from alignment(). Colour is in neither result.
 */
#include "platform/toolkit/TextFormat.h"

namespace platform {

QFont TextFormat::font() const
{
    QFont font(family);
    // Qt refuses pixel sizes of 0 or less, so a size of 0 or -3 becomes 1.
    font.setPixelSize(std::max(1, size));
    font.setBold(bold);
    // A part left unset is taken from the application's font where the text is drawn.
    font.setStyle(QFont::StyleNormal);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

Qt::Alignment TextFormat::alignment() const
{
    // Starts without flags and gains one horizontal and one vertical flag: Center with Middle
    // gives AlignHCenter | AlignVCenter. A vertical Justify is treated as Top.
    Qt::Alignment result;
    switch (align) {
    case HorizontalAlign::Center:
        result |= Qt::AlignHCenter;
        break;
    case HorizontalAlign::Right:
        result |= Qt::AlignRight;
        break;
    case HorizontalAlign::Justify:
        result |= Qt::AlignJustify;
        break;
    case HorizontalAlign::Left:
        result |= Qt::AlignLeft;
        break;
    }
    switch (verticalAlign) {
    case VerticalAlign::Middle:
        result |= Qt::AlignVCenter;
        break;
    case VerticalAlign::Bottom:
        result |= Qt::AlignBottom;
        break;
    case VerticalAlign::Top:
    case VerticalAlign::Justify:
        result |= Qt::AlignTop;
        break;
    }
    return result;
}

} // namespace platform

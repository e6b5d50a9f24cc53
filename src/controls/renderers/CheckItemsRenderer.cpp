/*
 * Shows a receipt row in two stages: setData may store a record at any time, while makeContent
 * creates the children later and fills them from the record stored by then. After that a changed
 * record goes through fill, which sets texts, visibility and option lines, and draw then places
 * everything and sets the row's height. Until makeContent has run, draw does nothing and the child
 * pointers are null, so fill is called just where content exists.
 */
#include "controls/renderers/CheckItemsRenderer.h"

#include "controls/renderers/CheckItemsModifierRenderer.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Restyle.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

#include <algorithm>

namespace app {

namespace {
constexpr qreal SIDE = 16;
constexpr qreal GAP = 8;
constexpr qreal PRESENT_ICON = 24;
constexpr qreal POINTS_ICON = 16;
constexpr qreal PRESENT_INDENT_LEFT = 20;
constexpr qreal PRESENT_INDENT_RIGHT = 24;
constexpr qreal OPTION_INDENT = 16;
constexpr qreal BELOW = 8;
} // namespace

CheckItemsRenderer::CheckItemsRenderer() = default;

void CheckItemsRenderer::makeContent()
{
    // A second call returns here, so the children are made once however often the row is asked for
    // them.
    if (hasContent())
        return;
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mTitle->setWordWrap(true);
    addChild(mTitle);
    mPrice = new platform::Label;
    addChild(mPrice);
    mComment = new platform::Label;
    mComment->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    addChild(mComment);
    mPresentIcon = new platform::Image(Assets::checkPresentTexture);
    mPresentIcon->setSize(PRESENT_ICON, PRESENT_ICON);
    mPresentIcon->setColor(AppTheme::color(ColorName::primary));
    addChild(mPresentIcon);
    mPointsIcon = new platform::Image(Assets::loyaltyCurrencyTexture);
    mPointsIcon->setSize(POINTS_ICON, POINTS_ICON);
    addChild(mPointsIcon);
    mDots = new platform::Image(Assets::dottedLineTexture);
    mDots->setColor(AppTheme::color(ColorName::gray));
    addChild(mDots);
    // Shows the record that setData stored while there were no labels to fill.
    fill();
}

// Adds up what draw reaches when the title is no taller than MIN_TITLE_HEIGHT and each option line
// has the given height: two options of 20 give 24 + 2 * 20 + 8 = 72.
qreal CheckItemsRenderer::expectedHeight(qreal optionHeight) const
{
    return MIN_TITLE_HEIGHT + optionHeight * mRow.modifiers.size() + BELOW;
}

QString CheckItemsRenderer::priceStyle(bool isBold, bool isColored)
{
    if (isColored)
        return isBold ? AppTheme::STYLE_LABEL_REGULAR_PRIMARY_BOLD : AppTheme::STYLE_LABEL_REGULAR_PRIMARY;
    return isBold ? AppTheme::STYLE_LABEL_REGULAR_BOLD : AppTheme::STYLE_LABEL_REGULAR;
}

void CheckItemsRenderer::setData(const CheckRow& row)
{
    // A row that shows the same record keeps its texts and option lines.
    if (row == mRow)
        return;
    mRow = row;
    if (hasContent())
        fill();
    // Positions depend on the new text widths and on the number of option lines, so a changed
    // record needs a new draw.
    invalidate(Invalidation::Layout);
}

// Needs the content to exist: the labels and pictures are used without a null check.
void CheckItemsRenderer::fill()
{
    mTitle->setText(mRow.title);
    mPrice->setText(mRow.price);
    // A pooled row may change its look after it was styled.
    platform::restyle(mPrice, priceStyle(mRow.isBold, mRow.isColored));
    mComment->setText(mRow.comment);
    mComment->setVisible(!mRow.comment.isEmpty());
    mPresentIcon->setVisible(mRow.isPresent);
    mPointsIcon->setVisible(mRow.isPresent);
    mDots->setVisible(mRow.isSeparated);
    // Option lines are made anew for every row they show.
    for (CheckItemsModifierRenderer* option : std::as_const(mOptions))
        removeChild(option, true);
    mOptions.clear();
    // The amount goes into a copy of each option, so mRow keeps the record as it was given and
    // setData can still compare against it.
    for (const QJsonValue entry : mRow.modifiers) {
        QJsonObject option = entry.toObject();
        option.insert(QStringLiteral("productAmount"), mRow.amount);
        auto* line = new CheckItemsModifierRenderer(option);
        addChild(line);
        mOptions.append(line);
    }
}

// Places from right to left, and the title gets what is left. With width 320, a present row, a
// price 50 wide and no comment: the price starts at 254, the points picture at 234, the title ends
// at 234 - 8 - 24 = 202 and starts at 16 + 20 + 8 = 44, so it is 158 wide.
void CheckItemsRenderer::draw()
{
    if (!hasContent())
        return;
    // Texts and option lines get their widths before the group validates them.
    const qreal left = SIDE + (mRow.isPresent ? PRESENT_INDENT_LEFT + GAP : 0);
    const qreal right = width() - SIDE;
    // Validated first because its width decides its own position and everything to its left.
    mPrice->validate();
    mPrice->setPos(right - mPrice->width(), 0);
    qreal priceLeft = mPrice->x();
    if (mRow.isPresent) {
        mPointsIcon->setPos(priceLeft - POINTS_ICON - 4, (MIN_TITLE_HEIGHT - POINTS_ICON) / 2);
        priceLeft = mPointsIcon->x();
    }
    mComment->validate();
    mComment->setPos(priceLeft - GAP - mComment->width(), 0);
    // A hidden comment is still positioned above, but its place counts here only while it is
    // visible.
    const qreal titleRight = (mComment->isVisible() ? mComment->x() : priceLeft) - GAP -
                             (mRow.isPresent ? PRESENT_INDENT_RIGHT : 0);
    // On a narrow row the texts at the right may leave no room; the width then stops at 0 instead
    // of going negative.
    mTitle->setWidth(std::max<qreal>(0, titleRight - left));
    mTitle->resetHeight();
    mTitle->validate();
    mTitle->setPos(left, 0);
    mPresentIcon->setPos(SIDE, 0);
    qreal y = std::max(MIN_TITLE_HEIGHT, mTitle->height());
    for (CheckItemsModifierRenderer* option : std::as_const(mOptions)) {
        // Each line is validated before its height is read, since the next one starts where it
        // ends.
        option->setPos(left + OPTION_INDENT, y);
        option->setWidth(right - left - OPTION_INDENT);
        option->validate();
        y += option->height();
    }
    y += BELOW;
    // The dotted line lies inside the gap added above, 6 below the last content and 2 above the
    // row's bottom.
    mDots->setPos(SIDE, y - 2);
    mDots->setSize(right - SIDE, 1);
    setHeight(y);
    LayoutGroup::draw();
}

} // namespace app

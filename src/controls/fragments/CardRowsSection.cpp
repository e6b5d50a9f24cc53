/*
 * Keeps a pool of rows in a column and fits a shadowed card around it. A subclass supplies
 * makeRow() and calls showRows(), which fills, adds or hides rows and asks for a new size; draw()
 * then measures title and rows from the top down and places the card. build() has to run before
 * showRows(), as it makes the title and the column.
 */
#include "controls/fragments/CardRowsSection.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "controls/components/ShadowedCard.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

namespace {
constexpr qreal GAP = 8;
} // namespace

CardRowsSection::CardRowsSection(qreal width) : HomeSection(width) {}

// Defined here because the unique_ptr needs the full ShadowedCard type, which the header merely
// declares.
CardRowsSection::~CardRowsSection() = default;

void CardRowsSection::build()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    mTitle->setWordWrap(true);
    addChild(mTitle);
    mCard = std::make_unique<ShadowedCard>(this);
    mRows = new platform::LayoutGroup;
    mRows->setLayout(common::VerticalLayoutBuilder().setGap(0).build());
    // A row that grows or shrinks later resizes the column, and the card has to be measured again.
    mRows->addEventListener(platform::Event::RESIZE, this,
                            [this](platform::Event&) { invalidate(Invalidation::Size); });
    addChild(mRows);
}

int CardRowsSection::rowCount() const
{
    return mRows ? mRows->numChildren() : 0;
}

platform::DisplayObject* CardRowsSection::rowAt(int index) const
{
    return mRows->childAt(index);
}

void CardRowsSection::showRows(const QString& title, int count,
                               const std::function<void(platform::DisplayObject*, int)>& fill)
{
    mTitle->setText(title);
    // Runs over the larger of the two counts. With 5 rows made and a count of 3, rows 0 to 2 are
    // filled and 3 and 4 hidden; a later count of 6 shows all five and makes one more.
    for (int index = 0; index < std::max(count, rowCount()); ++index) {
        if (index == rowCount()) {
            platform::DisplayObject* row = makeRow();
            row->setWidth(width());
            mRows->addChild(row);
        }
        platform::DisplayObject* row = rowAt(index);
        const bool shown = index < count;
        row->setVisible(shown);
        // An invisible row would still take up height if it stayed in the layout.
        row->setIncludeInLayout(shown);
        if (shown)
            fill(row, index);
    }
    setVisible(count > 0);
    setIncludeInLayout(count > 0);
    invalidate(Invalidation::Size);
}

void CardRowsSection::draw()
{
    if (!mTitle)
        return;
    mTitle->setWidth(width());
    mTitle->validate();
    const qreal reach = Assets::PX_SHADOW_Z1;
    const qreal cardTop = mTitle->height() + GAP;
    mRows->setPos(0, cardTop + reach);
    mRows->setWidth(width());
    // The column's height is current only after validation, and the card height depends on it.
    mRows->validate();
    // The rows start one shadow reach below the card's top, so the reach is added twice to leave
    // the same margin under them.
    const qreal cardHeight = mRows->height() + 2 * reach;
    mCard->place(QRectF(0, cardTop, width(), cardHeight));
    saveMeasurements(width(), cardTop + cardHeight);
}

} // namespace app

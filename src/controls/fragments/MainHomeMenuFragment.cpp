/*
 * Shows the menu's top categories as a two-column grid of square tiles on a card. build() creates
 * the grid with a fixed tile side, commitData() fills it from the root categories, and draw()
 * takes the card's height from the laid-out grid. A triggered tile is passed on as an open
 * operation carrying its item.
 */
#include "controls/fragments/MainHomeMenuFragment.h"

#include "common/controls/layouts/FlowLayoutBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ShadowedCard.h"
#include "controls/renderers/MainCategoryRenderer.h"
#include "data/Place.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"

#include <cmath>

namespace app {

MainHomeMenuFragment::MainHomeMenuFragment(qreal width) : HomeSection(width) {}

MainHomeMenuFragment::~MainHomeMenuFragment() = default;

// Two tiles share the width with three gaps: left edge, middle and right edge. Rounding down keeps
// a row from exceeding the width; if GAP were 8, a width of 321 would give 148.5 and thus 148.
qreal MainHomeMenuFragment::tileSide(qreal gridWidth)
{
    return std::floor((gridWidth - 3 * GAP) / 2);
}

void MainHomeMenuFragment::build()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    addChild(mTitle);
    mCard = std::make_unique<ShadowedCard>(this);

    mGrid = new platform::List;
    // Without a virtual layout every tile is laid out, so the grid's height covers all rows, which
    // draw() relies on.
    mGrid->setLayout(common::FlowLayoutBuilder().setGap(GAP).setPadding(GAP).setVirtualLayout(false).build());
    mGrid->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mGrid->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    mGrid->setSelectable(false);
    mGrid->setClipContent(false);
    // Computed once from the width at build time and captured by value, so a later width change
    // does not resize the tiles.
    const qreal side = tileSide(width());
    mGrid->setItemRendererFactory([side] { return new MainCategoryRenderer(side); });
    mGrid->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event& event) {
        dispatchEventWith(platform::Event::TRIGGERED, false,
                          QVariantMap{{QStringLiteral("operation"), Operations::OPEN},
                                      {QStringLiteral("item"), event.data()}});
    });
    addChild(mGrid);
}

void MainHomeMenuFragment::commitData()
{
    if (!isBuilt())
        return;
    mTitle->setText(common::LocaleManager::getTranslate(QStringLiteral("SCREEN_MAIN_HOME_TITLE_MENU")));
    const MenuElements root = Place::getElementsFor(QStringLiteral("root"));
    // With no categories the grid keeps the tiles it had; only the title is refreshed.
    if (root.categories.isEmpty())
        return;
    QVariantList sections;
    sections.reserve(root.categories.size());
    for (const CategoryObject& section : root.categories)
        sections.append(section.toVariant());
    mGrid->setDataProvider(std::make_shared<platform::ListCollection>(sections));
    invalidate(Invalidation::Layout);
}

void MainHomeMenuFragment::draw()
{
    if (!mTitle)
        return;
    mTitle->setWidth(width());
    mTitle->validate();
    const qreal top = mTitle->height() + GAP;
    mGrid->setPos(0, top);
    mGrid->setWidth(width());
    // The grid must be laid out at its new width before its height can size the card and the
    // section.
    mGrid->validate();
    mCard->place(QRectF(0, top, width(), mGrid->height()));
    saveMeasurements(width(), top + mGrid->height());
}

} // namespace app

/*
 * Shows the presents as a list of tiles and turns tile events into cart steps or an "open" event
 * for the tapped tile. mPresents and mTiles run in parallel: each tile record carries the position
 * of its present, and list_eventHandler() finds the present by it. commitData() takes both lists
 * from the kept properties or builds them from the presents order, then shows the tiles or the
 * empty block. Cart changes refresh the tiles in place without building the lists again.
 */
#include "controls/screens/PresentsScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ProductTileList.h"
#include "controls/renderers/MenuPresentRenderer1.h"
#include "controls/renderers/MenuPresentRenderer2.h"
#include "controls/renderers/MenuPresentRenderer4.h"
#include "controls/screens/MenuScreen.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/PresentsOrder.h"
#include "models/PresentTileItem.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;

namespace {

// These keys are written by screenProperties() and read back by commitData(), so both must use the
// same ones.
const QString SCROLL_POSITION = QStringLiteral("verticalScrollPosition");
const QString PRESENTS = QStringLiteral("arr");
const QString TILES = QStringLiteral("list");

} // namespace

PresentsScreen::PresentsScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN_SHADOW);
}

void PresentsScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK, Operations::MENU, Operations::CART});
    setLayout(std::make_shared<platform::AnchorLayout>());
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);

    // The layout is looked up inside the factory, that is when a renderer is created, and not once
    // while the screen is being built.
    mList = ProductTileList::create([]() -> platform::DisplayObject* {
        switch (MenuTileItem::productLayout()) {
        case Place::product_content_list_left:
            return new MenuPresentRenderer2;
        case Place::product_content_list_width:
            return new MenuPresentRenderer4;
        default:
            return new MenuPresentRenderer1;
        }
    });
    mList->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    mList->addEventListener(common::CustomEvent::EVENT, this, &PresentsScreen::list_eventHandler);
    mList->addEventListener(platform::Event::TRIGGERED, this, &PresentsScreen::list_triggeredHandler);
    addChild(mList);
    // The switch is given the list, so the list has to exist first.
    mLevel.emplace(this, mList);

    // Set before the call below, because commitData() returns at once while the flag is false.
    _isBuilt = true;
    commitData();
}

void PresentsScreen::commitData()
{
    if (!_isBuilt)
        return;
    qreal scrollPosition = 0;
    if (restoredProperties()) {
        const QVariantMap& kept = *restoredProperties();
        scrollPosition = kept.value(SCROLL_POSITION).toDouble();
        // An empty kept list does not replace the current one. If no tiles come back either, the
        // block further down builds both lists afresh.
        if (!kept.value(PRESENTS).toList().isEmpty())
            mPresents = kept.value(PRESENTS).toList();
        if (!kept.value(TILES).toList().isEmpty())
            mTiles = kept.value(TILES).toList();
    }
    setTitle(common::LocaleManager::getTranslate(QStringLiteral("SCREEN_PRESENTS_TITLE")));
    // Tiles that were restored or made by an earlier commit are used as they are. When they are
    // built here, mPresents is cleared first so that positions match: the third present gets index
    // 2 in its tile and lies at mPresents[2].
    if (mTiles.isEmpty()) {
        mPresents.clear();
        const QList<ProductObject> presents = PresentsOrder::ofPlace();
        for (int index = 0; index < presents.size(); ++index) {
            mPresents.append(QVariant::fromValue(presents[index]));
            mTiles.append(QVariant::fromValue(PresentTileItem::of(presents[index], index)));
        }
    }
    if (mTiles.isEmpty())
        mLevel->showEmpty();
    else
        showTiles(scrollPosition);
    // Brings the counter and the tiles in line with the cart at once, without waiting for its next
    // change.
    cart_eventHandler();
}

void PresentsScreen::showTiles(qreal scrollPosition)
{
    mList->setLayout(ProductTileList::layout());
    mLevel->showList(std::make_shared<platform::ListCollection>(mTiles));
    // The list starts from the top; a kept position above 0 is applied later by the delayed call.
    mList->setVerticalScrollPosition(0);
    // The list knows its size only once the screen is laid out.
    if (scrollPosition > 0)
        platform::DelayedCall::after(this, MenuScreen::RESTORE_SECONDS, [this, scrollPosition] {
            // Validating first lets the list work out its layout, so the position is set against
            // its real content.
            mList->validate();
            mList->setVerticalScrollPosition(scrollPosition);
        });
}

void PresentsScreen::cart_eventHandler()
{
    if (!_isBuilt || !isCartEnabled())
        return;
    setAmount();
    // The list may have no data provider, for instance when only the empty block has been shown.
    if (mList->dataProvider())
        mList->dataProvider()->updateAll();
}

platform::ScreenProperties PresentsScreen::screenProperties() const
{
    // The list is null until initialize() has run, and the kept position is then 0.
    return std::make_shared<QVariantMap>(
        QVariantMap{{SCROLL_POSITION, mList ? mList->verticalScrollPosition() : 0.0},
                    {PRESENTS, mPresents},
                    {TILES, mTiles}});
}

void PresentsScreen::list_eventHandler(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if (operation != Operations::ADD && operation != Operations::REMOVE)
        return;
    // The index comes from the event's record, so it is checked against mPresents before use; with
    // 4 presents only 0 to 3 pass.
    const int index = data.value(QStringLiteral("item")).value<PresentTileItem>().index;
    if (index < 0 || index >= mPresents.size())
        return;
    const ProductObject present = mPresents[index].value<ProductObject>();
    Cart::stepPresent(present.id, present.lPrice, operation == Operations::ADD ? 1 : -1);
}

void PresentsScreen::list_triggeredHandler(platform::Event& event)
{
    // The tile's record is passed on unchanged, index included, so the receiver can open the pager
    // at the same present.
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{QStringLiteral("screen"), Screens::PRESENTS},
                                  {QStringLiteral("operation"), Operations::OPEN},
                                  {QStringLiteral("item"), event.data()}});
}

} // namespace app

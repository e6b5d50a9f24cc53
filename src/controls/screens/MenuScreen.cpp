/*
 * Shows one level of the menu as a list of tiles and builds it anew at each data commit.
 * commitData settles which section to show, from the data given or from the kept properties, and
 * buildLevel loads its elements into _arr and chooses the layout. The event handlers read _arr
 * again, so it has to match the tiles on show. A tap leaves as an event for the screen's owner,
 * while adding and removing go to mAddToCart.
 */
#include "controls/screens/MenuScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/FlowLayoutBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/AddToCart.h"
#include "controls/components/ProductTileList.h"
#include "controls/renderers/MenuCategoryRenderer.h"
#include "data/Place.h"
#include "models/CategoryObject.h"
#include "models/MenuLevel.h"
#include "models/MenuTileItem.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <optional>

namespace app {

using common::AnchorLayoutDataBuilder;

namespace {

constexpr qreal GAP = 16;
const QString SCROLL_POSITION = QStringLiteral("verticalScrollPosition");
const QString DATA = QStringLiteral("data");

// The id and name of what the level shows: a section from the home page, a section tile of
// a parent level, or the kept record.
std::pair<QString, QString> sectionOf(const QVariant& record)
{
    // The typed records are tried first and a plain map last; a value that is none of these gives
    // an empty id and name.
    if (record.canConvert<MenuTileItem>())
        return {record.value<MenuTileItem>().id, record.value<MenuTileItem>().name};
    if (record.canConvert<CategoryObject>())
        return {record.value<CategoryObject>().id, record.value<CategoryObject>().name};
    const QVariantMap map = record.toMap();
    return {map.value(QStringLiteral("id")).toString(), map.value(QStringLiteral("name")).toString()};
}

} // namespace

// mPopups is declared before mAddToCart in the class, so it is already constructed when it is
// handed over here; the order of the two members must stay.
MenuScreen::MenuScreen() : mAddToCart(new AddToCart(mPopups, true, this))
{
    setStyleName(AppTheme::STYLE_SCREEN_SHADOW);
}

void MenuScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK, Operations::MENU, Operations::CART});
    setLayout(std::make_shared<platform::AnchorLayout>());
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);

    mList = ProductTileList::create();
    mList->setItemRendererFactory(MenuTileItem::TYPE_SECTION, [] { return new MenuCategoryRenderer; });
    mList->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    mList->addEventListener(common::CustomEvent::EVENT, this, &MenuScreen::list_eventHandler);
    mList->addEventListener(platform::Event::TRIGGERED, this, &MenuScreen::list_triggeredHandler);
    addChild(mList);
    // Made once the list exists, because the switch works on it; until then emptyFragment answers
    // null.
    mLevel.emplace(this, mList);

    _isBuilt = true;
    commitData();
}

void MenuScreen::commitData()
{
    // Holds a value only when this commit takes its section from the kept properties, which is how
    // a return is told from a refresh further down.
    std::optional<double> scrollPosition;
    // Data given directly wins over the kept record. Once _data is filled, later commits skip this
    // branch, so the kept position is used a single time.
    if (restoredProperties() && _data.isNull()) {
        _data = restoredProperties()->value(DATA);
        scrollPosition = restoredProperties()->value(SCROLL_POSITION).toDouble();
    }
    if (_data.isNull())
        return;
    // The title needs only the record, so it is set even when the data comes before the screen is
    // built.
    setTitle(common::LocaleManager::translateOrKeep(sectionOf(_data).second));
    if (!_isBuilt)
        return;
    cart_eventHandler();
    buildLevel();
    // A refresh 0.05 s after a return would otherwise start at the top and then jump when the
    // earlier delayed call set the kept position.
    mRestore.cancel();
    // A level built anew while it shows starts from the top; a return restores its place once
    // the list knows its size, when the screen is laid out.
    if (!scrollPosition)
        mList->setVerticalScrollPosition(0);
    else
        mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS, [this, position = *scrollPosition] {
            mList->setVerticalScrollPosition(position);
        });
}

void MenuScreen::buildLevel()
{
    // Replaced before either way out, so the handlers do not look up products of the level shown
    // before.
    _arr = MenuLevel::of(sectionOf(_data).first);
    if (_arr.isEmpty()) {
        mLevel->showEmpty();
        return;
    }
    // One sub-section is enough for the section layout; the product layout is used only when there
    // are none.
    if (!_arr.categories.isEmpty()) {
        mList->setLayout(common::FlowLayoutBuilder().setGap(GAP).setPadding(GAP).build());
    } else {
        mList->setLayout(ProductTileList::layout());
    }
    mLevel->showList(std::make_shared<platform::ListCollection>(MenuLevel::tiles(_arr)));
}

void MenuScreen::cart_eventHandler()
{
    // Before the build there is no list to refresh, and with the cart off neither the price nor
    // the tiles are touched.
    if (!_isBuilt || !isCartEnabled())
        return;
    setPriceFromCart();
    // Updating the items in place keeps the provider, and the list is not sent back to its top as
    // commitData would do. The provider is checked because this also runs before the first level
    // is built.
    if (mList->dataProvider())
        mList->dataProvider()->updateAll();
}

// Writes the two keys that commitData reads on the way back. Asked before the build, it gives
// position 0, and each call returns a new map.
platform::ScreenProperties MenuScreen::screenProperties() const
{
    return std::make_shared<QVariantMap>(
        QVariantMap{{SCROLL_POSITION, mList ? mList->verticalScrollPosition() : 0.0}, {DATA, _data}});
}

void MenuScreen::list_eventHandler(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if (operation != Operations::ADD && operation != Operations::REMOVE)
        return;
    // The tile carries its product's place in _arr.products. With three products 0 to 2 are
    // accepted, and an index outside that range is dropped.
    const int index = data.value(QStringLiteral("item")).value<MenuTileItem>().index;
    if (index < 0 || index >= _arr.products.size())
        return;
    mAddToCart->apply(_arr.products[index], operation);
}

void MenuScreen::list_triggeredHandler(platform::Event& event)
{
    // The type comes from the level and not from the tapped item, by the same test that chose the
    // layout in buildLevel.
    const int type = _arr.categories.isEmpty() ? ProductObject::ELEMENT_TYPE : CategoryObject::ELEMENT_TYPE;
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{QStringLiteral("screen"), Screens::MENU},
                                  {QStringLiteral("operation"), Operations::OPEN},
                                  {QStringLiteral("item"), event.data()},
                                  {QStringLiteral("type"), type}});
}

} // namespace app

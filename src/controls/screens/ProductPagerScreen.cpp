/*
 * Runs a sideways pager of product cards whose content is supplied by subclasses through virtual
 * hooks. commitData() settles the data record, asks pagesFor() for the pages, then shows them at
 * startPage() or shows the empty block. Events from the pages go through pager_eventHandler() to
 * pageOperation(), which calls the server or the add-to-cart decision. Cart and server events only
 * refresh the pages already shown. The record in _data is what gets kept for the way back,
 * together with the current page index.
 */
#include "controls/screens/ProductPagerScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/events/EventFields.h"
#include "common/utils/Loose.h"
#include "controls/components/AddToCart.h"
#include "controls/renderers/ProductComplicatedRenderer.h"
#include "controls/renderers/ProductRenderer.h"
#include "data/User.h"
#include "models/MenuTileItem.h"
#include "models/PresentTileItem.h"
#include "models/ProductAddBarItem.h"
#include "models/ProductCardSection.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"
#include "theme/AppTheme.h"
#include "utils/ApiRequests.h"
#include "values/Operations.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::Loose;
using common::objectOf;

namespace {

const QString INDEX = QStringLiteral("index");
const QString DATA = QStringLiteral("data");
const QString PAGE = QStringLiteral("renderer");
const QString CALL_BACK_PAGE = QStringLiteral("complicated");

// The record with its index set, in the record's own kind.
QVariant withIndex(const QVariant& record, int index)
{
    if (record.canConvert<MenuTileItem>()) {
        MenuTileItem tile = record.value<MenuTileItem>();
        tile.index = index;
        return QVariant::fromValue(tile);
    }
    // A product is turned into a keyed record, because indexOf() reads an index only from tiles
    // and keyed records. Product "7" at page 2 becomes {id: "7", index: 2}.
    if (record.canConvert<ProductObject>())
        return QVariantMap{{QStringLiteral("id"), record.value<ProductObject>().id}, {INDEX, index}};
    if (record.userType() == QMetaType::QJsonObject) {
        QJsonObject object = record.toJsonObject();
        object.insert(INDEX, index);
        return object;
    }
    QVariantMap map = record.toMap();
    // Inserting replaces an index the record already had, so the page last shown wins over the one
    // first opened.
    map.insert(INDEX, index);
    return map;
}

} // namespace

// AddToCart is handed mPopups, which is declared earlier in the class and is therefore constructed
// before it. Keep that order of the fields.
ProductPagerScreen::ProductPagerScreen(bool offersCallBack)
    : mAddToCart(new AddToCart(mPopups, offersCallBack, this))
{
    setStyleName(AppTheme::STYLE_SCREEN_SHADOW);
}

QString ProductPagerScreen::idOf(const QVariant& record)
{
    if (record.canConvert<PresentTileItem>())
        return record.value<PresentTileItem>().id;
    if (record.canConvert<MenuTileItem>())
        return record.value<MenuTileItem>().id;
    if (record.canConvert<ProductObject>())
        return record.value<ProductObject>().id;
    return Loose::toText(objectOf(record).value(QStringLiteral("id")));
}

std::optional<int> ProductPagerScreen::indexOf(const QVariant& record)
{
    if (record.canConvert<PresentTileItem>())
        return record.value<PresentTileItem>().index;
    if (record.canConvert<MenuTileItem>())
        return record.value<MenuTileItem>().index;
    const QJsonValue index = objectOf(record).value(INDEX);
    // A missing or null index is kept apart from index 0: nullopt makes startPage() look for the
    // page by id.
    if (index.isUndefined() || index.isNull())
        return std::nullopt;
    return Loose::toInt(index);
}

void ProductPagerScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK, Operations::MENU, Operations::CART});
    setLayout(std::make_shared<platform::AnchorLayout>());
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);

    mPager = new platform::List;
    auto layout = std::make_shared<platform::HorizontalLayout>();
    layout->setVerticalAlign(platform::VerticalAlign::Justify);
    mPager->setLayout(layout);
    mPager->setSnapToPages(true);
    mPager->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    mPager->setSelectable(false);
    // The text pageKind() returns has to match a name registered in addPageFactories().
    mPager->setFactoryIDFunction(
        [this](const QVariant& item, int) { return pageKind(item.value<ProductObject>()); });
    // This virtual call belongs here and not in the constructor, where a subclass's override would
    // not be reached yet.
    addPageFactories(mPager);
    mPager->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    mPager->addEventListener(common::CustomEvent::EVENT, this, &ProductPagerScreen::pager_eventHandler);
    addChild(mPager);
    mLevel.emplace(this, mPager);

    // commitData() does nothing until this flag is set, so it comes first.
    _isBuilt = true;
    commitData();
}

void ProductPagerScreen::addPageFactories(platform::List* pager)
{
    pager->setItemRendererFactory(PAGE, [] { return new ProductRenderer; });
    pager->setItemRendererFactory(CALL_BACK_PAGE, [] { return new ProductComplicatedRenderer; });
}

int ProductPagerScreen::pageInRange(int page) const
{
    // With 3 pages, 2 stays 2, while 3 and -1 both give 0.
    return page >= 0 && page < mPages.size() ? page : 0;
}

QString ProductPagerScreen::pageKind(const ProductObject&) const
{
    return PAGE;
}

std::optional<ProductObject> ProductPagerScreen::productOf(const QVariant& item) const
{
    const int index = item.value<ProductAddBarItem>().index;
    // Nothing is returned for an index outside the pages, and the callers then drop the operation.
    if (index < 0 || index >= mPages.size())
        return std::nullopt;
    return mPages[index];
}

void ProductPagerScreen::commitData()
{
    if (!_isBuilt)
        return;
    // Kept properties count only while the screen has no data of its own, so a newly given record
    // is not overwritten. A pager opened at page 1 and left at page 4 comes back with index 4 in
    // its record.
    if (restoredProperties() && _data.isNull()) {
        const QVariantMap& kept = *restoredProperties();
        _data = withIndex(kept.value(DATA), kept.value(INDEX).toInt());
    }
    // Without a record there is neither a title nor pages to ask the subclass for.
    if (_data.isNull())
        return;
    setTitle(titleFor(_data));
    mPages = pagesFor(_data);
    if (mPages.isEmpty())
        mLevel->showEmpty();
    else
        showPages();
    cart_eventHandler();
}

void ProductPagerScreen::showPages()
{
    QVariantList items;
    for (const ProductObject& product : std::as_const(mPages))
        items.append(QVariant::fromValue(product));
    // The pages must be in the list before the pager can be moved to one of them.
    mLevel->showList(std::make_shared<platform::ListCollection>(items));
    mPager->scrollToPageIndex(startPage(), 0);
}

int ProductPagerScreen::startPage() const
{
    // An index takes precedence over the id, even when it is out of range: pageInRange() then
    // decides, and the id is not tried.
    if (const std::optional<int> index = indexOf(_data))
        return pageInRange(*index);
    const QString id = idOf(_data);
    const auto found = std::find_if(mPages.cbegin(), mPages.cend(),
                                    [&id](const ProductObject& product) { return product.id == id; });
    // An id that none of the pages has opens the first page.
    return found == mPages.cend() ? 0 : int(found - mPages.cbegin());
}

void ProductPagerScreen::cart_eventHandler()
{
    if (!_isBuilt || !isCartEnabled())
        return;
    setPriceFromCart();
    // Only showPages() gives the pager its data, so an empty mPages means the provider must not be
    // relied on.
    if (!mPages.isEmpty())
        mPager->dataProvider()->updateAll();
}

void ProductPagerScreen::api_eventHandler(const common::ApiEvent& event)
{
    // Other result codes leave the pages as they are.
    if (event.resultCode == QStringLiteral("cus600") && !mPages.isEmpty())
        mPager->dataProvider()->updateAll();
}

platform::ScreenProperties ProductPagerScreen::screenProperties() const
{
    // The pager is null before initialize(), in which case page 0 is kept.
    return std::make_shared<QVariantMap>(
        QVariantMap{{INDEX, mPager ? mPager->horizontalPageIndex() : 0}, {DATA, _data}});
}

void ProductPagerScreen::pager_eventHandler(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    const QString operation = data.value(QStringLiteral("operation")).toString();
    pageOperation(operation, data.value(QStringLiteral("item")));
}

void ProductPagerScreen::pageOperation(const QString& operation, const QVariant& item)
{
    if (operation == Operations::FAVORITES) {
        // Favourite events carry a card section with its own id, so the page index is not needed.
        // The state is read at this moment and its opposite is sent: a product that is a favourite
        // now is sent with false.
        const QString id = item.value<ProductCardSection>().id;
        ApiRequests::updateFavoriteItem(id, !User::isFavorite(id));
        return;
    }
    // Other operations are passed on as they came, provided productOf() finds a product for the
    // item.
    if (const std::optional<ProductObject> product = productOf(item))
        mAddToCart->apply(*product, operation);
}

} // namespace app

/*
 * Fills in the shared pager's hooks for presents: the pages come from the presents order and all
 * use one renderer. Plus and minus change the cart directly here, without the add-to-cart decision
 * the base class uses.
 */
#include "controls/screens/PresentScreen.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/PresentRenderer.h"
#include "data/Cart.h"
#include "data/PresentsOrder.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "values/Operations.h"

#include <algorithm>

namespace app {

namespace {
const QString PRESENT_PAGE = QStringLiteral("present");
} // namespace

PresentScreen::PresentScreen() : ProductPagerScreen(false) {}

QString PresentScreen::titleFor(const QVariant&) const
{
    return common::LocaleManager::getTranslate(QStringLiteral("SCREEN_PRODUCT_TITLE_FAVORITES"));
}

QList<ProductObject> PresentScreen::pagesFor(const QVariant&) const
{
    return PresentsOrder::ofPlace();
}

QString PresentScreen::pageKind(const ProductObject&) const
{
    return PRESENT_PAGE;
}

void PresentScreen::addPageFactories(platform::List* pager)
{
    // The name registered here must be the one pageKind() returns, since the pager picks the
    // renderer by it.
    pager->setItemRendererFactory(PRESENT_PAGE, [] { return new PresentRenderer; });
}

// With 3 pages, 5 gives 2 and -1 gives 0. For an empty list the inner max keeps the upper bound at
// 0, because std::clamp needs it to be no lower than the lower bound.
int PresentScreen::pageInRange(int page) const
{
    // The list may have shrunk since the record was made.
    return std::clamp(page, 0, std::max(0, int(pages().size()) - 1));
}

void PresentScreen::pageOperation(const QString& operation, const QVariant& item)
{
    if (operation != Operations::ADD && operation != Operations::REMOVE)
        return;
    if (const std::optional<ProductObject> present = productOf(item))
        Cart::stepPresent(present->id, present->lPrice, operation == Operations::ADD ? 1 : -1);
}

void PresentScreen::cart_eventHandler()
{
    if (!_isBuilt || !isCartEnabled())
        return;
    setAmount();
    // The base class fills the pager only when there are pages, so its data provider is touched
    // only then.
    if (!pages().isEmpty())
        pager()->dataProvider()->updateAll();
}

} // namespace app

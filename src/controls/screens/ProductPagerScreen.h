#pragma once

#include "controls/components/EmptyLevelSwitch.h"
#include "controls/components/ProductPopupOpener.h"
#include "controls/screens/BaseScreen.h"
#include "models/ProductObject.h"

#include <optional>

namespace platform {
class Event;
class List;
} // namespace platform

namespace app {

class AddToCart;

// What the product card pagers share: full-screen card pages of a list of products that page
// sideways, opened at the data's "index" (a record without one at the page of its "id", else
// at the first page; an index outside the list at the first page). An empty list shows the
// empty-level block under the app bar. The pages' "add" and "REMOVE" go through the
// add-to-cart decision, "FAVORITES" asks the server to flip the product's favourite state.
// A cart change and the answer "cus600" refresh the pages in place. Kept for the way back:
// {index: the page showing, data}.
class ProductPagerScreen : public BaseScreen
{
    Q_OBJECT
public:
    void commitData() override;
    void cart_eventHandler() override;
    void api_eventHandler(const common::ApiEvent& event) override;
    platform::ScreenProperties screenProperties() const override;

    platform::List* pager() const { return mPager; }
    const QList<ProductObject>& pages() const { return mPages; }
    // Null while there are pages.
    MenuScreenEmptyFragment* emptyFragment() const { return mLevel ? mLevel->emptyFragment() : nullptr; }

    // The "id" of a record: a present or menu tile, a product, or a plain keyed record.
    static QString idOf(const QVariant& record);

protected:
    // Whether the add-to-cart decision opens the call-back request for a product ordered so.
    explicit ProductPagerScreen(bool offersCallBack);

    void initialize() override;

    virtual QString titleFor(const QVariant& data) const = 0;
    virtual QList<ProductObject> pagesFor(const QVariant& data) const = 0;
    // "renderer" for the ordinary page, "complicated" for the call-back request page.
    virtual QString pageKind(const ProductObject& product) const;
    // The product an "add" or "REMOVE" of a page is about: the page at the item's index.
    virtual std::optional<ProductObject> productOf(const QVariant& item) const;
    // Registers the pages' renderers for pageKind; run once, before the first commit.
    virtual void addPageFactories(platform::List* pager);
    // An operation a page sent about the item: "add" and "REMOVE" through the add-to-cart
    // decision, "FAVORITES" to the server.
    virtual void pageOperation(const QString& operation, const QVariant& item);
    // The page to open for a kept or given index: the first page when the list lacks it.
    virtual int pageInRange(int page) const;

    // The "index" of such a record.
    static std::optional<int> indexOf(const QVariant& record);

private:
    void showPages();
    int startPage() const;
    void pager_eventHandler(platform::Event& event);

    QList<ProductObject> mPages;
    platform::List* mPager = nullptr;
    std::optional<EmptyLevelSwitch> mLevel;
    ProductPopupOpener mPopups;
    AddToCart* mAddToCart;
};

} // namespace app

/*
 * Builds a pager page from a product's section records and a bar supplied by the subclass. A
 * commit either refreshes the sections or replaces them, and then hands the product to the
 * subclass through commitBar. Events of both parts pass through the virtual forward, where a
 * subclass can add to them before they leave by the pager.
 */
#include "controls/renderers/ProductPageRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "controls/components/ProductSectionList.h"
#include "controls/fragments/ProductBarFragment.h"
#include "models/ProductCardSection.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/layouts/AnchorLayout.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::CustomEvent;

ProductPageRenderer::ProductPageRenderer(ProductBarFragment* bar)
    : ProductPageRenderer(bar, ProductSectionList::BOTTOM_MARGIN)
{
}

ProductPageRenderer::ProductPageRenderer(ProductBarFragment* bar, qreal sectionsBottomMargin)
    : mSections(new ProductSectionList(sectionsBottomMargin))
{
    setWidth(common::Device::stageWidth());
    setLayout(std::make_shared<platform::AnchorLayout>());
    mSections->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    mSections->addEventListener(CustomEvent::EVENT, this,
                                [this](platform::Event& event) { forward(event.data().toMap()); });
    addChild(mSections);
    // NAN leaves the top unanchored, so the bar keeps its own height at the bottom edge. Added
    // after the sections, it lies over them.
    bar->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    bar->addEventListener(CustomEvent::EVENT, this,
                          [this](platform::Event& event) { forward(event.data().toMap()); });
    addChild(bar);
}

void ProductPageRenderer::commitData()
{
    // Data that is not a product, such as an empty value, leaves the page as it was.
    if (!data().canConvert<ProductObject>())
        return;
    const ProductObject product = data().value<ProductObject>();
    platform::ListCollection* sections = mSections->dataProvider();
    // The first record carries the product's id and so tells whose sections are shown. The length
    // check guards itemAt on an empty collection.
    if (sections && sections->length() > 0 &&
        sections->itemAt(0).value<ProductCardSection>().id == product.id) {
        sections->updateItemAt(0);
    } else {
        QVariantList records;
        for (const ProductCardSection& section : productCardSections(product))
            records.append(QVariant::fromValue(section));
        mSections->setDataProvider(std::make_shared<platform::ListCollection>(records));
        // Another product starts at its top, not where the last one was scrolled to.
        mSections->setVerticalScrollPosition(0);
    }
    // Runs on both paths, since the bar can change while the product stays the same.
    commitBar(product);
}

void ProductPageRenderer::forward(QVariantMap event)
{
    // A page outside a pager has nobody to tell, so the event is dropped.
    if (owner())
        owner()->dispatchEventWith(CustomEvent::EVENT, false, event);
}

} // namespace app

/*
 * Fills the dialog from the variants of a grouped product and turns the guest's choice into a cart
 * line. The selected id in the list and the amount on the stepper hold that choice: a change of
 * either recomputes the price label, and apply reads both again at the tap. A variant without
 * modifiers is written to the cart here, while one with modifiers opens a ModifiersPopup, whose
 * report then drives the rest.
 */
#include "controls/popups/MultiplePopup.h"

#include "common/controls/ClStepper.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/ModifiersPopup.h"
#include "controls/renderers/MultipleRenderer.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "models/MenuTileItem.h"
#include "models/ModifierSelection.h"
#include "models/VariantName.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <cmath>

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

namespace {

// A price that is not a number counts as 0, since NaN would otherwise spread through the
// multiplication into the label or end up in the cart line.
double orZero(double value)
{
    return std::isnan(value) ? 0 : value;
}

} // namespace

MultiplePopup::MultiplePopup(const QString& productId)
    : DialogPopup(Screens::POPUP_MULTIPLE), mProduct(Place::getProductById(productId))
{
    setWidth(dialogWidth());
    openDialog({{"id", productId}});
}

void MultiplePopup::initialize()
{
    buildCard();
    mTitle =
        addTitle(AppTheme::STYLE_LABEL_TITLE_BOLD, AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());

    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setHorizontalPadding(EDGE)
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setClipContent(true);
    mList->setHasElasticEdges(false);
    // Without a stage the list keeps no height limit. On a stage 800 high it stops growing at 480
    // and scrolls.
    if (const platform::Stage* stage = platform::Stage::current())
        mList->setMaxHeight(stage->height() * MAX_LIST_SHARE);
    mList->setItemRendererFactory([] { return new MultipleRenderer; });
    mList->setLayoutData(AnchorLayoutDataBuilder(GAP, 0, NAN, 0).topAnchorDisplayObject(mTitle).build());
    // The handler uses mStepper and mPrice, which are still null at this point. The list gets its
    // data in commitData(), after both exist.
    mList->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { computePrice(); });
    addChild(mList);

    mStepper = new common::ClStepper;
    mStepper->setHeight(AppTheme::HEIGHT_STEPPER);
    mStepper->setMinAmount(1);
    mStepper->setMaxAmount(MAX_PORTIONS);
    mStepper->setAmount(1);
    mStepper->setLayoutData(AnchorLayoutDataBuilder(GAP, EDGE).topAnchorDisplayObject(mList).build());
    // Listening starts after the initial amount is set, because computePrice() writes to mPrice,
    // which is created just below.
    mStepper->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { computePrice(); });
    addChild(mStepper);

    mPrice = new platform::Label;
    mPrice->setStyleName(AppTheme::STYLE_LABEL_TITLE_BOLD);
    mPrice->setLayoutData(AnchorLayoutDataBuilder(NAN, GAP, NAN, NAN, NAN, 0)
                              .rightAnchorDisplayObject(mStepper)
                              .verticalCenterAnchorDisplayObject(mStepper)
                              .build());
    addChild(mPrice);

    mButtons = addButtons(mStepper, GAP);
    mButtons->addEventListener(platform::Event::TRIGGERED, this, &MultiplePopup::buttonTriggered);

    // Must come before commitData(), which returns at once while the pop-up is not marked as
    // built.
    setBuilt();
    commitData();
}

void MultiplePopup::commitData()
{
    if (!isBuilt())
        return;
    mTitle->setText(VariantName::product(LocaleManager::getTranslate(mProduct.name)));
    // Ids are turned into text before the lookup, and an unknown id shows as a product with an
    // empty id. With `multiple` [11, 12, 13] and no 12 in the menu, the rows are 11 and 13; a
    // product without `multiple` gives an empty list.
    QVariantList variants;
    for (const QJsonValue id : mProduct.multiple.value_or(QJsonArray()))
        if (!Place::getProductById(common::Loose::toText(id)).id.isEmpty())
            variants.append(common::Loose::toText(id));
    mList->setDataProvider(std::make_shared<platform::ListCollection>(variants));
    mList->setSelectedIndex(0);
    mButtons->setDataProvider(
        {QVariantMap{{"label", LocaleManager::getTranslate(QStringLiteral("popup_multiple_button_cancel"))},
                     {"operation", Operations::DESTROY}},
         QVariantMap{{"label", LocaleManager::getTranslate(QStringLiteral("popup_multiple_button_apply"))},
                     {"operation", Operations::APPLY}}});
    computePrice();
}

// Without a valid selection the result is a default ProductObject; callers test for its empty id.
ProductObject MultiplePopup::selectedVariant() const
{
    const QVariant id = mList->selectedItem();
    return id.isValid() ? Place::getProductById(id.toString()) : ProductObject();
}

void MultiplePopup::computePrice()
{
    const ProductObject variant = selectedVariant();
    const double unit = variant.id.isEmpty() ? 0 : orZero(variant.price);
    mPrice->setText(MenuTileItem::money(unit * mStepper->amount()));
}

void MultiplePopup::buttonTriggered(platform::Event& event)
{
    // A tap that arrives while the pop-up is closing is dropped, so a quick second tap on apply
    // cannot add the portions twice.
    if (isClosing())
        return;
    if (event.data().toMap().value(QStringLiteral("operation")).toString() == Operations::APPLY)
        apply();
    else
        hide();
}

// Does nothing, and leaves the pop-up open, when no variant is selected. Modifiers are tested
// before isPresent, so a present that has modifiers takes the modifier route too.
void MultiplePopup::apply()
{
    const ProductObject variant = selectedVariant();
    if (variant.id.isEmpty())
        return;
    if (variant.hasModifiers) {
        applyWithModifiers(variant);
        return;
    }
    CartObject line;
    line.id = variant.id;
    // The line carries the new total, not the increase: with 2 already in the cart and 3 on the
    // stepper the amount is 5.
    line.amount = mStepper->amount() + Cart::getAmountOf(variant.id);
    if (variant.isPresent) {
        line.isPresent = true;
        line.price = orZero(variant.lPrice);
        Cart::setPresent(line);
    } else {
        line.price = orZero(variant.price);
        Cart::setProduct(line);
    }
    hide();
}

// This pop-up stays open below the new one, so the selected variant and the amount are still there
// if the guest backs out of the modifiers.
void MultiplePopup::applyWithModifiers(const ProductObject& variant)
{
    mModifiers = new ModifiersPopup(variant.id, mStepper->amount());
    mModifiers->addEventListener(common::CustomEvent::EVENT, this, &MultiplePopup::modifiersReported);
}

// APPLY carries the selection in the event data itself, so the cart line is built from it and not
// from this pop-up's stepper. DESTROY alone only forgets the pointer and leaves this pop-up open
// for another choice.
void MultiplePopup::modifiersReported(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if (operation == Operations::APPLY) {
        ModifierSelection(data).addToCart();
        hide();
    } else if (operation == Operations::DESTROY) {
        mModifiers = nullptr;
    }
}

} // namespace app

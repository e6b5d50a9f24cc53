/*
 * Lets the guest set a product's modifiers and portions, with a running price, and sends the
 * result as one event. commitData() turns the product's modifier entries into rows; the amounts
 * live in mRecords, which the rows work on and which computePrice() and apply() read. A CHANGE
 * from a row or from the stepper recalculates the price. apply() sends nothing until every row has
 * enough chosen, then dispatches the selection and hides.
 */
#include "controls/popups/ModifiersPopup.h"

#include "common/controls/ClStepper.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ModifiersPopupFooter.h"
#include "controls/components/SimpleModifier.h"
#include "controls/fragments/GroupModifierFragment.h"
#include "data/Place.h"
#include "models/MenuTileItem.h"
#include "models/ModifierSelection.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ScrollContainer.h"
#include "theme/AppTheme.h"
#include "values/Patterns.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <algorithm>

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;
using common::Loose;

namespace {

constexpr qreal GAP = 8;

// The product's modifier entries in `sort` order, compared as text; equal keys keep the
// order of the data.
QList<QJsonObject> sortedEntries(const QString& productId)
{
    // The collection may be an array or an object keyed by something else; both are flattened to a
    // list. Any other value, such as a missing one, gives an empty list.
    const QJsonValue collection = Place::getItem(productId, Place::MODIFIERS_TYPE);
    QList<QJsonObject> entries;
    if (collection.isArray()) {
        for (const QJsonValue entry : collection.toArray())
            entries.append(entry.toObject());
    } else {
        for (const QJsonValue entry : collection.toObject())
            entries.append(entry.toObject());
    }
    std::stable_sort(entries.begin(), entries.end(), [](const QJsonObject& a, const QJsonObject& b) {
        // As the keys are compared as text, "10" comes before "2".
        return Loose::toText(a.value("sort")) < Loose::toText(b.value("sort"));
    });
    return entries;
}

// Anything that is not exactly "group", a missing type included, is handled as a single product.
bool isGroup(const QJsonObject& entry)
{
    return entry.value("modifierType").toString() == QStringLiteral("group");
}

} // namespace

ModifiersPopup::ModifiersPopup(const QString& productId, int amount)
    : DialogPopup(Screens::POPUP_MODIFIERS), mProduct(Place::getProductById(productId)), mAmount(amount)
{
    // The size follows the stage, not the content: a stage of 400 by 800 gives a card of 352 by
    // 704, and the rows scroll inside it.
    if (const platform::Stage* stage = platform::Stage::current())
        setSize(stage->width() - 48, stage->height() - 96);
    openDialog({{"id", productId}});
}

void ModifiersPopup::initialize()
{
    buildCard();
    mClose = addCloseButton();
    mTitle = addTitle(AppTheme::STYLE_LABEL_TITLE_BOLD,
                      AnchorLayoutDataBuilder(EDGE, GAP, NAN, EDGE).rightAnchorDisplayObject(mClose).build());

    // The footer creates the button, the stepper and the price label; this class keeps pointers to
    // them. It has to exist before the container, whose bottom edge is anchored to it.
    auto* footer = new ModifiersPopupFooter;
    footer->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    addChild(footer);
    mApply = footer->applyButton();
    mApply->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { apply(); });
    mStepper = footer->stepper();
    mStepper->setMinAmount(1);
    mStepper->setMaxAmount(MAX_PORTIONS);
    mStepper->setAmount(mAmount);
    // Attached after the starting amount is set, so that setting it cannot call computePrice()
    // while mPrice is still null.
    mStepper->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { computePrice(); });
    mPrice = footer->priceLabel();

    mContainer = new platform::ScrollContainer;
    mContainer->setLayout(
        common::VerticalLayoutBuilder().setHorizontalAlign(platform::HorizontalAlign::Justify).build());
    mContainer->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mContainer->setClipContent(true);
    mContainer->setLayoutData(AnchorLayoutDataBuilder(GAP, 0, 0, 0)
                                  .topAnchorDisplayObject(mClose)
                                  .bottomAnchorDisplayObject(footer)
                                  .build());
    addChild(mContainer);

    setBuilt();
    commitData();
}

void ModifiersPopup::commitData()
{
    // Fills the pop-up once: as soon as there are rows, further calls return, so rows and records
    // are not added twice and the guest's amounts are kept.
    if (!isBuilt() || !mRows.isEmpty())
        return;
    mTitle->setText(LocaleManager::getTranslate(mProduct.name));
    mApply->setLabel(LocaleManager::getTranslate(QStringLiteral("POPUP_MODIFIERS_BUTTON")));
    for (const QJsonObject& entry : sortedEntries(mProduct.id)) {
        const QString id = Loose::toText(entry.value("id"));
        if (isGroup(entry)) {
            // An entry whose category or product cannot be found in Place is skipped without a
            // row, and the remaining entries still show.
            if (!Place::getItem(id, Place::CATEGORY_TYPE).isObject())
                continue;
            auto* group = new GroupModifierFragment(mRecords);
            group->setData(entry);
            group->setIsVisibleSep(true);
            addRow(group);
            continue;
        }
        const QJsonValue product = Place::getItem(id, Place::PRODUCT_TYPE);
        if (!product.isObject())
            continue;
        // The row below is given this record's address while later entries are still being
        // appended, so mRecords must be a container that does not move its elements as it grows.
        ModifierOption& record = mRecords.emplace_back();
        record.id = id;
        record.name = Loose::toText(product["name"]);
        // Kept as the raw JSON value and passed on unchanged by apply(); sums use unitPrice()
        // instead.
        record.price = product["price"];
        record.minAmount = Loose::toInt(entry.value("minAmount"));
        record.maxAmount = Loose::toInt(entry.value("maxAmount"));
        record.isRequired = Loose::isTruthy(entry.value("required"));
        auto* option = new SimpleModifier;
        option->setData(&record);
        addRow(option);
    }
    // Groups are created with their separator on; it is switched off again if the last row is a
    // group, as nothing follows it. A single modifier in last place, or no rows, leaves this null.
    if (auto* last = mRows.isEmpty() ? nullptr : qobject_cast<GroupModifierFragment*>(mRows.last()))
        last->setIsVisibleSep(false);
    // Needed even without rows, as it writes the first price into the footer.
    computePrice();
}

// The common path for both kinds of row: listen for changes, show the row, and remember it for the
// check in apply().
void ModifiersPopup::addRow(ModifierRow* row)
{
    row->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { computePrice(); });
    mContainer->addChild(row);
    mRows.append(row);
}

void ModifiersPopup::computePrice()
{
    // A product without a usable price counts as 0; a NaN would otherwise spread through the whole
    // sum.
    const double base = std::isnan(mProduct.price) ? 0 : mProduct.price;
    mUnitPrice = base;
    for (const ModifierOption& record : mRecords)
        mUnitPrice += record.amount * record.unitPrice();
    // mUnitPrice stays the price of one portion and only the label shows the total. With a base of
    // 300 and a modifier at 50 taken twice, the unit price is 400, and 3 portions show 1200.
    const int portions = std::max(1, mStepper->amount());
    mPrice->setText(MenuTileItem::money(mUnitPrice * portions));
}

// Checks the rows from top to bottom and stops at the first one that lacks choices, so the guest
// sees one toast at a time and the pop-up stays open.
void ModifiersPopup::apply()
{
    if (isClosing())
        return;
    for (const ModifierRow* row : std::as_const(mRows)) {
        // The number of choices still missing; zero or less means that the row is complete.
        const int missing = row->isNotEnough();
        if (missing <= 0)
            continue;
        QString text = LocaleManager::getTranslate(QStringLiteral("TOAST_POPUP_MODIFIERS_FILL_DATA"));
        text = Patterns::replaceFirst(text, Patterns::MODIFIER, LocaleManager::getTranslate(row->nameKey()));
        new common::Toast(Patterns::replaceFirst(text, Patterns::AMOUNT, QString::number(missing)));
        return;
    }
    ModifierSelection selection;
    selection.productId = mProduct.id;
    // Modifiers left at 0 are not part of the selection.
    for (const ModifierOption& record : mRecords)
        if (record.amount > 0)
            selection.modifiers.insert(
                record.id,
                QJsonObject{{"id", record.id}, {"amount", record.amount}, {"price", record.price}});
    selection.amount = mStepper->amount();
    // The price of one portion with its modifiers, not the total from the footer; the portions
    // travel separately in amount.
    selection.price = mUnitPrice;
    dispatchEventWith(common::CustomEvent::EVENT, false, selection.toEvent());
    hide();
}

} // namespace app

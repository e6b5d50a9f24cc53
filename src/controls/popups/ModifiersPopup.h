#pragma once

#include "controls/popups/DialogPopup.h"
#include "models/ModifierOption.h"
#include "models/ProductObject.h"

namespace common {
class ClStepper;
}

namespace platform {
class Button;
class Label;
class ScrollContainer;
} // namespace platform

namespace app {

class ModifierRow;

// The modal choice of one cart line of a product with modifiers ("modifiersPopup"): the
// product's modifier entries in `sort` order (compared as text), groups as blocks and single
// options as rows, the price of the portions, a stepper of portions (1 to 999) and the apply
// button. Apply refuses, with a toast naming the first row that lacks an amount, until every
// required amount is chosen; then it sends {operation "APPLY", productId, modifiers, amount,
// price} (a ModifierSelection) on itself and hides. It never changes the cart: its opener
// does. An entry whose option product or group section the menu lacks is left out. Reports
// {operation "DESTROY", screen "modifiersPopup"} once it has gone.
class ModifiersPopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;
    static constexpr qreal HEADER_HEIGHT = 56;
    static constexpr int MAX_PORTIONS = 999;

    explicit ModifiersPopup(const QString& productId, int amount = 1);

    void commitData();

    platform::Label* titleLabel() const { return mTitle; }
    platform::Button* closeButton() const { return mClose; }
    platform::ScrollContainer* rowsContainer() const { return mContainer; }
    const QList<ModifierRow*>& rows() const { return mRows; }
    platform::Label* priceLabel() const { return mPrice; }
    common::ClStepper* stepper() const { return mStepper; }
    platform::Button* applyButton() const { return mApply; }

protected:
    void initialize() override;

private:
    void addRow(ModifierRow* row);
    void computePrice();
    void apply();

    ProductObject mProduct;
    int mAmount;
    // The records behind every option row; the rows change them in place.
    ModifierOptions mRecords;
    double mUnitPrice = 0;
    QList<ModifierRow*> mRows;
    platform::Label* mTitle = nullptr;
    platform::Button* mClose = nullptr;
    platform::ScrollContainer* mContainer = nullptr;
    platform::Label* mPrice = nullptr;
    common::ClStepper* mStepper = nullptr;
    platform::Button* mApply = nullptr;
};

} // namespace app

#pragma once

#include "controls/popups/DialogPopup.h"
#include "models/ProductObject.h"

#include <QPointer>

namespace common {
class ClStepper;
}

namespace platform {
class ButtonGroup;
class Event;
class Label;
class List;
} // namespace platform

namespace app {

class ModifiersPopup;

// The modal choice of one variant of a grouped product ("multiplePopup"): its name before
// the grouping splitter as title, a row per variant of its `multiple` (the first selected;
// ids the menu lacks are left out), the price of the portions, a stepper of portions (1 to
// 999), and cancel and apply. Apply puts the selected variant into the cart itself: a plain
// one as its line plus the portions, a present at its points price the same way, and one
// with modifiers through the modifier pop-up (opened over this one at the portions), whose
// apply adds the line and closes both. Reports {operation "DESTROY", screen "multiplePopup"}
// once it has gone; no one needs to listen.
class MultiplePopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;
    static constexpr qreal GAP = 16;
    // Of the stage's height, the most the list takes before it scrolls.
    static constexpr qreal MAX_LIST_SHARE = 0.6;
    static constexpr int MAX_PORTIONS = 999;

    explicit MultiplePopup(const QString& productId);

    void commitData();

    platform::Label* titleLabel() const { return mTitle; }
    platform::List* list() const { return mList; }
    platform::Label* priceLabel() const { return mPrice; }
    common::ClStepper* stepper() const { return mStepper; }
    platform::ButtonGroup* buttons() const { return mButtons; }

protected:
    void initialize() override;

private:
    ProductObject selectedVariant() const;
    void computePrice();
    void buttonTriggered(platform::Event& event);
    void apply();
    void applyWithModifiers(const ProductObject& variant);
    void modifiersReported(platform::Event& event);

    ProductObject mProduct;
    QPointer<ModifiersPopup> mModifiers;
    platform::Label* mTitle = nullptr;
    platform::List* mList = nullptr;
    platform::Label* mPrice = nullptr;
    common::ClStepper* mStepper = nullptr;
    platform::ButtonGroup* mButtons = nullptr;
};

} // namespace app

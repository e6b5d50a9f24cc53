#pragma once

#include "models/CartObject.h"
#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Button;
class Image;
class Label;
} // namespace platform

namespace common {
class ClStepper;
}

namespace app {

class MenuPicture;

// A cart row for a product line, with or without a modifier set, and for a present bought
// with points. The row keeps its line's key (id, set key, present flag) and reads amount and
// price from the cart at every fill. Its stepper writes each change into the cart and then
// sends {operation "UPDATE"} on its list. At 0 the line stays, under a half-white overlay
// with a button that brings it back at 1.
class CartRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal MIN_HEIGHT = 88;
    static constexpr qreal PICTURE = 72;
    static constexpr int MAX_AMOUNT = 99;

    CartRenderer();

    void setOwner(platform::ListBase* owner) override;

    MenuPicture* picture() const { return mPicture; }
    platform::Label* nameLabel() const { return mName; }
    platform::Label* modifiersLabel() const { return mModifiers; }
    platform::Label* priceLabel() const { return mPrice; }
    platform::Image* pointsMark() const { return mPointsMark; }
    common::ClStepper* stepper() const { return mStepper; }
    platform::Image* overlay() const { return mOverlay; }
    platform::Button* addButton() const { return mAddButton; }

    // The line's modifier set as text: "RENDERER_CART_MODIFIER" per item in numeric id
    // order, the trailing separator dropped.
    static QString modifiersText(const QString& modifiersId);

protected:
    void commitData() override;

private:
    void showAmount(int amount);
    void stepper_changeHandler();
    void this_triggeredHandler();
    void placeParts();

    CartObject mLine;
    MenuPicture* mPicture;
    platform::Label* mName;
    platform::Label* mModifiers;
    platform::Label* mPrice;
    platform::Image* mPointsMark;
    common::ClStepper* mStepper;
    platform::Image* mOverlay;
    platform::Button* mAddButton;
};

} // namespace app

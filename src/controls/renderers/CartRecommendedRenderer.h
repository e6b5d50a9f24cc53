#pragma once

#include "models/ProductObject.h"
#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Button;
class Image;
class Label;
} // namespace platform

namespace app {

class MenuPicture;

// A card of the cart's recommended strip: the product's picture, name and plain-number
// price, and a "+" button that sends TRIGGERED with the product. Its width is 0.35 of the
// stage; its height follows what it shows.
class CartRecommendedRenderer : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal WIDTH_SHARE = 0.35;
    static constexpr qreal BUTTON = 34;

    explicit CartRecommendedRenderer(const ProductObject& product);

    const ProductObject& product() const { return mProduct; }
    MenuPicture* picture() const { return mPicture; }
    platform::Label* nameLabel() const { return mName; }
    platform::Label* priceLabel() const { return mPrice; }
    platform::Button* addButton() const { return mAdd; }

protected:
    // The parts measure themselves only once styled on the stage.
    void draw() override;

private:
    void placeParts();

    ProductObject mProduct;
    platform::Image* mShadow;
    platform::Image* mCard;
    MenuPicture* mPicture;
    platform::Label* mName;
    platform::Label* mPrice;
    platform::Button* mAdd;
};

} // namespace app

#pragma once

#include "common/controls/renderers/BaseListItemRenderer.h"
#include "models/ProductCardSection.h"

namespace platform {
class Image;
class Label;
class Texture;
} // namespace platform

namespace app {

class CardBackground;

// What the sections of a product card share: the card they lie on and, for the description
// and the nutrition values, a header band 38 high with an icon tinted in the primary colour 8
// from the left, centred on its text 32 from the left.
class ProductSectionRenderer : public common::BaseListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 8;
    static constexpr qreal HEADER_HEIGHT = 38;
    static constexpr qreal TEXT_LEFT = 32;

    platform::Image* headerIcon() const { return mHeaderIcon; }
    platform::Label* headerLabel() const { return mHeaderText; }

protected:
    ProductSectionRenderer();

    // The record shown; an empty one before the first.
    ProductCardSection record() const { return data().value<ProductCardSection>(); }
    // Adds the header band; its text is the translation of the key.
    void addHeader(const platform::Texture& icon, const QString& key);
    // Places the header and takes the height, the card following it.
    void place(qreal height);

private:
    CardBackground* mCard;
    platform::Image* mHeaderIcon = nullptr;
    platform::Label* mHeaderText = nullptr;
};

} // namespace app

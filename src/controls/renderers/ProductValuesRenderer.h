#pragma once

#include "controls/renderers/ProductSectionRenderer.h"

#include <array>

namespace app {

// The nutrition values section of a product card, 117 high: the header and four columns a
// quarter of the width each, centred in gray, of a label over its number (energy, proteins
// from the menu data's "fiberAmount", fats, carbohydrates), a whole number without decimals.
class ProductValuesRenderer : public ProductSectionRenderer
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 117;

    ProductValuesRenderer();

    // From the left.
    const std::array<platform::Label*, 4>& columns() const { return mColumns; }

protected:
    void commitData() override;
    void updateChildrenLayout() override;

private:
    std::array<platform::Label*, 4> mColumns{};
};

} // namespace app

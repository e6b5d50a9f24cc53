#pragma once

#include "controls/renderers/ProductSectionRenderer.h"

namespace app {

// The description section of a product card: the header, the weight at the top right while
// the account shows weights and the weight is above 0 (cut to a whole number), and the
// description under the header, word-wrapped in gray, while it is not empty. 38 high, plus
// the description while it shows.
class ProductDescriptionRenderer : public ProductSectionRenderer
{
    Q_OBJECT
public:
    ProductDescriptionRenderer();

    platform::Label* weightLabel() const { return mWeight; }
    platform::Image* weightIcon() const { return mWeightIcon; }
    platform::Label* descriptionLabel() const { return mDescription; }

protected:
    void commitData() override;
    void updateChildrenLayout() override;

private:
    platform::Image* mWeightIcon;
    platform::Label* mWeight;
    platform::Label* mDescription;
};

} // namespace app

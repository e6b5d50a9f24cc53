#pragma once

#include "common/controls/renderers/BaseListItemRenderer.h"

namespace platform {
class Label;
}

namespace app {

class MenuPicture;

// One labelled icon of a product's properties, 24 high: the icon at the left, 24 by 24, from
// the shared texture cache, and the title in gray 32 from the left, centred vertically. Its
// data is a ProductCardSection::Property.
class ProductPropertyRenderer : public common::BaseListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 24;

    ProductPropertyRenderer();

    MenuPicture* icon() const { return mIcon; }
    platform::Label* titleLabel() const { return mTitle; }

protected:
    void commitData() override;
    void updateChildrenLayout() override;

private:
    MenuPicture* mIcon;
    platform::Label* mTitle;
};

} // namespace app

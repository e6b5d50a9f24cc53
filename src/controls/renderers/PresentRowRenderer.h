#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Label;
}

namespace app {

class MenuPicture;

// A row of one present: the product's picture in a 72 square, its translated name and a
// part at the right (a subclass's), centred on the row; at least 88 high. A product that
// left the menu shows an empty name and the placeholder.
class PresentRowRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal MIN_HEIGHT = 88;
    static constexpr qreal PICTURE = 72;

    void setOwner(platform::ListBase* owner) override;

    MenuPicture* picture() const { return mPicture; }
    platform::Label* nameLabel() const { return mName; }

protected:
    explicit PresentRowRenderer(platform::DisplayObject* accessory);

    // Shows the product and lays the row out.
    void showProduct(const QString& productId);

private:
    MenuPicture* mPicture;
    platform::Label* mName;
    platform::DisplayObject* mAccessory;
};

} // namespace app

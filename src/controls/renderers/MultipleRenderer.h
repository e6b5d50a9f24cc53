#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Check;
class Label;
} // namespace platform

namespace app {

// The row of one variant in the variant pop-up: a check, the variant's name (the part after
// the grouping splitter) and its price. Its data is the variant's product id. The check
// mirrors the list's selection; toggling it selects the row or clears the selection, and a
// tap beside it selects the row.
class MultipleRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    MultipleRenderer();

    void setSelected(bool selected) override;

    platform::Check* check() const { return mCheck; }
    platform::Label* nameLabel() const { return mName; }
    platform::Label* priceLabel() const { return mPrice; }

protected:
    void commitData() override;

private:
    void checkToggled();

    platform::Check* mCheck;
    platform::Label* mName;
    platform::Label* mPrice;
};

} // namespace app

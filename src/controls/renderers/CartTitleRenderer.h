#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Label;
}

namespace app {

// The header row of a cart group: the translation of the group's header key in the
// fragment-title style; a header without data shows nothing.
class CartTitleRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    CartTitleRenderer();

    platform::Label* titleLabel() const { return mTitle; }

protected:
    void commitData() override;

private:
    platform::Label* mTitle;
};

} // namespace app

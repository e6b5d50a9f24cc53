#pragma once

#include "platform/toolkit/List.h"

namespace app {

// The sections of a product card (ProductCardSection records), each shown by the section
// renderer of its type, one recycled pool per type: down the page, as wide as the list less
// a margin of 16, and a margin at the bottom (72 unless told) so that the last section scrolls
// clear of a page's bar. It has no background to see; its whole box takes touches.
class ProductSectionList : public platform::List
{
    Q_OBJECT
public:
    static constexpr qreal MARGIN = 16;
    static constexpr qreal BOTTOM_MARGIN = 72;

    explicit ProductSectionList(qreal bottomMargin = BOTTOM_MARGIN);
};

} // namespace app

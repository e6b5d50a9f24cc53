#pragma once

#include "controls/fragments/HomeSection.h"

#include <memory>

namespace platform {
class Label;
class List;
} // namespace platform

namespace app {

class ShadowedCard;

// The home page's menu section: a title over a card with a two-column grid of square tiles,
// one per section of the menu's root, in the data's order. The grid does not scroll (the
// page's column does). A tap on a tile sends TRIGGERED with {"operation" "open", "item": the
// section's record}. A root of products, or an empty menu, leaves the grid as it was.
class MainHomeMenuFragment : public HomeSection
{
    Q_OBJECT
public:
    static constexpr qreal GAP = 8;

    explicit MainHomeMenuFragment(qreal width);
    ~MainHomeMenuFragment() override;

    // The side of every tile: two tiles and three gaps fill a row.
    static qreal tileSide(qreal gridWidth);

    // Refills the title and the grid; nothing before the section is built.
    void commitData() override;

    platform::Label* title() const { return mTitle; }
    platform::List* grid() const { return mGrid; }

protected:
    void build() override;
    void draw() override;

private:
    platform::Label* mTitle = nullptr;
    std::unique_ptr<ShadowedCard> mCard;
    platform::List* mGrid = nullptr;
};

} // namespace app

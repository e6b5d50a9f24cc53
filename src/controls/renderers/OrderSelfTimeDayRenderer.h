#pragma once

#include "common/controls/renderers/BaseListItemRenderer.h"
#include "models/PickupSlotRow.h"

#include <array>

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// A row of a slot day page: up to three slot buttons side by side, each with the slot's local
// end and how soon it starts, drawn available, chosen or greyed. A tap on an available slot
// chooses it: the row keeps the position and the renderer asks its list to select the row, so
// one slot of the page is chosen at a time. A chosen slot that turns unavailable drops the
// choice. Rows of type "renderer"; OrderSelfTimeDayTopRenderer draws the first row of an hour.
class OrderSelfTimeDayRenderer : public common::BaseListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 72;
    static constexpr qreal SPACE_ABOVE = 4;
    static constexpr qreal SPACE_BELOW = 4;
    // The three buttons share the row's width less this, centred with GAP between them.
    static constexpr qreal INSET = 32;
    static constexpr qreal GAP = 4;
    static constexpr qreal LIFT = 8;

    OrderSelfTimeDayRenderer();

    // Draws the three positions from the row again (after a refresh of its slots).
    void updateState();
    void setSelected(bool selected) override;

    // The position drawn as chosen; -1 for none.
    int chosenPosition() const { return mChosen; }
    platform::Image* buttonAt(int position) const { return mPositions.at(position).button; }
    platform::Label* titleAt(int position) const { return mPositions.at(position).title; }
    platform::Label* commentAt(int position) const { return mPositions.at(position).comment; }
    bool isPositionEnabled(int position) const { return mPositions.at(position).enabled; }

protected:
    OrderSelfTimeDayRenderer(qreal height, qreal spaceAbove);

    void initialize() override;
    void commitData() override;
    void updateChildrenLayout() override;

private:
    struct Position
    {
        platform::Image* button = nullptr;
        platform::Label* title = nullptr;
        platform::Label* comment = nullptr;
        bool enabled = false;
    };

    PickupSlotRow* row() const;
    // Draws the position; false when it dropped the row's choice and so drew the whole row.
    bool drawPosition(int position);
    void tapped(int position);
    void dropChoice();

    qreal mHeight;
    qreal mSpaceAbove;
    std::array<Position, PickupSlotRow::SIZE> mPositions;
    int mChosen = -1;
};

} // namespace app

#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Button;
class Label;
} // namespace platform

namespace app {

class CardBackground;

// A saved address of the profile: a card 56 high with the card shadow, the address text
// wrapped at the left and a delete button at the right edge, whose press sends
// {operation "REMOVE", item: the address} on the owning list. A tap elsewhere does nothing.
class ProfileAddressRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal HEIGHT = 56;
    static constexpr qreal EDGE = 16;

    platform::Label* textLabel() const { return mText; }
    platform::Button* deleteButton() const { return mDelete; }

protected:
    void initialize() override;
    void commitData() override;
    void draw() override;

private:
    CardBackground* mCard = nullptr;
    platform::Label* mText = nullptr;
    platform::Button* mDelete = nullptr;
};

} // namespace app

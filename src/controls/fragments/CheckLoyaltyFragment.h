#pragma once

#include "controls/fragments/CheckPanelFragment.h"

namespace common {
class Input;
}

namespace app {

// The points to spend on the order: the explanation the screen gives and a field of at most
// five digits, filled from `orderLoyaltiesSum` of User at every new explanation. It stores
// nothing; the screen reads value() on confirm.
class CheckLoyaltyFragment : public CheckPanelFragment
{
    Q_OBJECT
public:
    static constexpr int MAX_DIGITS = 5;

    CheckLoyaltyFragment();

    void setText(const QString& text);
    // The field as a whole number; 0 when empty.
    int value() const;
    void showError();

    platform::Label* textLabel() const { return mText; }
    common::Input* field() const { return mField; }

private:
    platform::Label* mText;
    common::Input* mField;
};

} // namespace app

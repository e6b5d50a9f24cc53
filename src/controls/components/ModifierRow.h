#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace app {

// A row of the modifier pop-up: a group block or a single option. It sends CHANGE on itself
// after every change of its amounts and tells the pop-up what it still lacks.
class ModifierRow : public platform::LayoutGroup
{
    Q_OBJECT
public:
    // The amount still to be chosen before the pop-up may apply; 0 when nothing lacks.
    virtual int isNotEnough() const = 0;
    // The translation key that names the row in the pop-up's fill-in toast.
    virtual QString nameKey() const = 0;
};

} // namespace app

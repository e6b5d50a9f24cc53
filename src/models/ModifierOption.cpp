/*
 * Converts an option's raw JSON price to a number at each call, storing nothing.
 */
#include "models/ModifierOption.h"

#include "common/utils/Loose.h"

namespace app {

double ModifierOption::unitPrice() const
{
    return common::Loose::toReal(price);
}

} // namespace app

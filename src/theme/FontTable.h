#pragma once

#include "platform/toolkit/TextFormat.h"

#include <QString>

#include <optional>

namespace app {

// The text format of every font style name: Roboto in the row's size, colour, alignments
// and weight, the colour read from the live colour table when the format is built.
class FontTable
{
public:
    FontTable() = delete;

    // The format of the style name, or nothing for a name without a row.
    static std::optional<platform::TextFormat> format(const QString& styleName);
};

} // namespace app

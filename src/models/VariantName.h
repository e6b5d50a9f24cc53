#pragma once

#include <QString>

namespace app {

// The two parts of a grouped product's name around the grouping splitter
// (Place::multipleSplitter), "Cola / 0.5 l": the part before its first occurrence names the
// product, the part after it the variant. A name without the splitter, or an empty
// splitter, is both parts whole.
class VariantName
{
public:
    VariantName() = delete;

    static QString product(const QString& name);
    static QString variant(const QString& name);
    // The whole name, its first splitter turned into a blank.
    static QString joined(const QString& name);
};

} // namespace app

#include "models/VariantName.h"

#include "data/Place.h"

namespace app {

namespace {

qsizetype splitterAt(const QString& name, const QString& splitter)
{
    return splitter.isEmpty() ? -1 : name.indexOf(splitter);
}

} // namespace

QString VariantName::product(const QString& name)
{
    const qsizetype at = splitterAt(name, Place::multipleSplitter());
    return at < 0 ? name : name.left(at);
}

QString VariantName::variant(const QString& name)
{
    const QString splitter = Place::multipleSplitter();
    const qsizetype at = splitterAt(name, splitter);
    return at < 0 ? name : name.mid(at + splitter.size());
}

QString VariantName::joined(const QString& name)
{
    const QString splitter = Place::multipleSplitter();
    const qsizetype at = splitterAt(name, splitter);
    return at < 0 ? name : name.left(at) + u' ' + name.mid(at + splitter.size());
}

} // namespace app

#pragma once

#include "models/CartObject.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace app {

// One list of cart lines with a key per line, kept in step with the list.
class CartLines
{
public:
    const QList<CartObject>& list() const { return mLines; }
    // The line under the key, or nothing.
    CartObject* find(const QString& key);
    const CartObject* find(const QString& key) const;
    // Replaces the line under the key, or adds it last (or first).
    void put(const QString& key, const CartObject& line, bool toTop = false);
    // Drops the lines that match, then keys the rest anew.
    void removeIf(const std::function<bool(const CartObject&)>& matches,
                  const std::function<QString(const CartObject&)>& keyOf);

private:
    QList<CartObject> mLines;
    QHash<QString, qsizetype> mIndexByKey;
};

} // namespace app

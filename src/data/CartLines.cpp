/*
 * Stores the lines in display order next to a hash from key to list position. Look-ups go through
 * the hash, so put and removeIf change both together; a stale position would hand out the wrong
 * line.
 */
#include "data/CartLines.h"

namespace app {

// The pointer leads into the list itself: use it before the next put or removeIf, which may move
// the lines.
CartObject* CartLines::find(const QString& key)
{
    const auto index = mIndexByKey.constFind(key);
    return index == mIndexByKey.constEnd() ? nullptr : &mLines[*index];
}

const CartObject* CartLines::find(const QString& key) const
{
    const auto index = mIndexByKey.constFind(key);
    return index == mIndexByKey.constEnd() ? nullptr : &mLines.at(*index);
}

void CartLines::put(const QString& key, const CartObject& line, bool toTop)
{
    if (CartObject* stored = find(key)) {
        *stored = line;
        return;
    }
    if (!toTop) {
        mIndexByKey.insert(key, mLines.size());
        mLines.append(line);
        return;
    }
    // Prepending moves the stored lines back by one, so positions 0 and 1 become 1 and 2 before
    // the new key takes 0.
    for (qsizetype& index : mIndexByKey)
        ++index;
    mIndexByKey.insert(key, 0);
    mLines.prepend(line);
}

void CartLines::removeIf(const std::function<bool(const CartObject&)>& matches,
                         const std::function<QString(const CartObject&)>& keyOf)
{
    mLines.removeIf(matches);
    mIndexByKey.clear();
    for (qsizetype index = 0; index < mLines.size(); ++index)
        mIndexByKey.insert(keyOf(mLines.at(index)), index);
}

} // namespace app

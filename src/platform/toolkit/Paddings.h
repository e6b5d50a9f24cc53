#pragma once

#include <QMarginsF>

namespace platform {

// The four paddings of a control or a layout, with one side changed.
inline QMarginsF withTop(const QMarginsF& paddings, qreal top)
{
    return QMarginsF(paddings.left(), top, paddings.right(), paddings.bottom());
}

inline QMarginsF withRight(const QMarginsF& paddings, qreal right)
{
    return QMarginsF(paddings.left(), paddings.top(), right, paddings.bottom());
}

inline QMarginsF withBottom(const QMarginsF& paddings, qreal bottom)
{
    return QMarginsF(paddings.left(), paddings.top(), paddings.right(), bottom);
}

inline QMarginsF withLeft(const QMarginsF& paddings, qreal left)
{
    return QMarginsF(left, paddings.top(), paddings.right(), paddings.bottom());
}

} // namespace platform

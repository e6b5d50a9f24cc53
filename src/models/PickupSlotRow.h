#pragma once

#include "models/PickupSlot.h"

#include <QList>
#include <QMetaType>

#include <memory>

namespace app {

// A row of up to three slots of one local hour; the positions after the slots are empty. The
// first row of an hour is a "rendererTop" one, the others "renderer". The row is shared by the
// day page and its renderer, which writes the guest's choice into it.
struct PickupSlotRow
{
    static inline const QString TYPE_TOP = QStringLiteral("rendererTop");
    static inline const QString TYPE_ROW = QStringLiteral("renderer");
    static constexpr int SIZE = 3;

    QList<PickupSlot> items;
    QString type;
    int selectedIndex = -1;

    // The slot at that position; null for an empty one.
    const PickupSlot* slotAt(int position) const;
    bool isFull() const { return items.size() == SIZE; }
};

using PickupSlotRowPtr = std::shared_ptr<PickupSlotRow>;

} // namespace app

Q_DECLARE_METATYPE(app::PickupSlotRowPtr)

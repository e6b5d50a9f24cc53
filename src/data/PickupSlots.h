#pragma once

#include "data/place/PlaceTimeGrid.h"
#include "models/PickupSlotRow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace app {

// The arithmetic of pick-up slots that the slot pages and the shell's re-check share. A grid
// day's work intervals become slots of `interval` minutes, each a span of full UTC instants
// named by its local end; "now" and the local offset are the app clock's (App).
class PickupSlots
{
public:
    PickupSlots() = delete;

    // The booked span of an order: from its first slot's start to the chosen slot's end.
    struct Span
    {
        QString from; // UTC "YYYY-MM-DD HH:MM:SS"
        QString to;
    };

    // The grid with every work interval moved to the grid day of its end's local date: one that
    // ends on a later local date is cut at 23:59 local time, the rest going to that date's day
    // (dropped when the grid has no such day). A carried piece comes before the day's own.
    static QJsonArray rebucketed(const QJsonArray& days);
    // The slot length of a day; 0 when it is missing or no positive whole number of minutes.
    static int intervalOf(const QJsonObject& day);
    // The day's busy map ("isBusy", by its slot length).
    static BusyMap busyOf(const QJsonObject& day);
    // The slots a day page lists: those whose end falls on the day's own local date, in work
    // interval order, with availability and comment; the unavailable ones only when asked for.
    // A slot ending exactly at its interval's end is not offered.
    static QList<PickupSlot> slotsOf(const QJsonObject& day, int cookingLoad, const BusyMap& busy,
                                     bool withUnavailable);
    // Availability and comment of the slot, as of now.
    static void evaluate(PickupSlot& slot, int interval, int cookingLoad, const BusyMap& busy);
    // By local hour 0 to 23, three slots to a row; an hour's first row is a top one.
    static QList<PickupSlotRow> rowsOf(const QList<PickupSlot>& offered);
    // The span that an order of `cookingLoad` slots ending with the slot takes.
    static Span spanOf(const PickupSlot& slot, int cookingLoad, int interval);
    // Whether the booked span is still free in the grid: its day (the grid day of the local
    // date of the span's end, as the day pages group the slots) is still listed with a valid
    // slot length, the span does not start before now and none of its slots is busy. A day that
    // is gone takes the span with it.
    static bool isSpanFree(const QJsonArray& days, const Span& span, int cookingLoad);
    // The units of the cart's products that take cooking: the slots an order occupies.
    static int cookingLoad();
};

} // namespace app

#pragma once

#include "ApiCall.h"

#include <QDate>
#include <QJsonArray>
#include <QStringList>

namespace demo {

// The pick-up time grid of a point ("OrderController"/"GetOrderTimeGrid"), three days from
// today (UTC): today open 07:00 to 19:00 in slots of 15 minutes with two booked spans,
// tomorrow 06:00 to 22:30 in slots of 30 minutes (past local midnight east of UTC+1), and a
// day without work. A call without a point gets "orc_1101". For the re-check of a chosen slot
// the next answer can mark a span booked or leave out a day.
class PickupTimeGrid
{
public:
    static constexpr int SHORT_INTERVAL = 15;
    static constexpr int LONG_INTERVAL = 30;

    void install(HandlerBook& book);

    // The next answer books the span ("YYYY-MM-DD HH:MM:SS" UTC, as the order sends it).
    void bookNext(const QString& from, const QString& to);
    // The next answer leaves out the day ("YYYY-MM-DD").
    void dropNext(const QString& date);
    // The first day of the grid; today (UTC) unless set.
    void setToday(const QDate& today) { mToday = today; }

    static QJsonArray days(const QDate& today);

private:
    QJsonArray answerDays();

    QDate mToday;
    QJsonArray mBooked;
    QStringList mDropped;
};

} // namespace demo

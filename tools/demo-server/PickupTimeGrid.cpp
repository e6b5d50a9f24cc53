/*
 * Answers the time grid call with three days built afresh each time, then adjusted by what
 * bookNext and dropNext have queued. Both queues serve one successful answer and are emptied by
 * it, so they must be filled before the call they are meant for.
 */
#include "PickupTimeGrid.h"

#include <QDateTime>
#include <QJsonArray>

namespace demo {

namespace {

QJsonObject span(const QString& date, const QString& from, const QString& to)
{
    return {{"from", date + ' ' + from}, {"to", date + ' ' + to}};
}

QJsonObject day(const QDate& date, int interval, const QJsonArray& work, const QJsonArray& busy)
{
    return {{"date", date.toString(Qt::ISODate)},
            {"name", date.toString("ddd d")},
            {"interval", interval},
            {"workTime", work},
            {"isBusy", busy}};
}

} // namespace

void PickupTimeGrid::install(HandlerBook& book)
{
    book.add("OrderController", "GetOrderTimeGrid", [this](const ApiCall& call) {
        // This refusal leaves the queued changes waiting for the next call that names a point.
        if (call.data.value("point").toObject().value("id").toVariant().toString().isEmpty())
            return Answer::reply("orc_1101");
        return Answer::reply("orc_1100", QJsonObject{{"items", answerDays()}});
    });
}

void PickupTimeGrid::bookNext(const QString& from, const QString& to)
{
    mBooked.append(QJsonObject{{"from", from}, {"to", to}});
}

void PickupTimeGrid::dropNext(const QString& date)
{
    mDropped.append(date);
}

QJsonArray PickupTimeGrid::answerDays()
{
    QJsonArray answer;
    // An unset mToday is invalid, so the date is then taken at each call and moves on at UTC
    // midnight.
    for (const QJsonValue entry : days(mToday.isValid() ? mToday : QDateTime::currentDateTimeUtc().date())) {
        QJsonObject gridDay = entry.toObject();
        if (mDropped.contains(gridDay["date"].toString()))
            continue;
        QJsonArray busy = gridDay["isBusy"].toArray();
        // A span belongs to the day its end falls on, so one that crosses midnight is added to the
        // later day.
        for (const QJsonValue booked : std::as_const(mBooked))
            if (booked["to"].toString().startsWith(gridDay["date"].toString()))
                busy.append(booked);
        // busy is a copy, so it has to be put back for the booking to show.
        gridDay["isBusy"] = busy;
        answer.append(gridDay);
    }
    // Cleared even if nothing matched: a span or date outside the three days is lost, not kept for
    // later.
    mBooked = {};
    mDropped.clear();
    return answer;
}

QJsonArray PickupTimeGrid::days(const QDate& today)
{
    const QString first = today.toString(Qt::ISODate);
    const QString second = today.addDays(1).toString(Qt::ISODate);
    return {day(today, SHORT_INTERVAL, {span(first, "07:00:00", "19:00:00")},
                {span(first, "09:00:00", "09:30:00"), span(first, "12:00:00", "12:15:00")}),
            day(today.addDays(1), LONG_INTERVAL, {span(second, "06:00:00", "22:30:00")},
                {span(second, "10:00:00", "11:00:00")}),
            day(today.addDays(2), LONG_INTERVAL, {}, {})};
}

} // namespace demo

#include "PickupTimeGrid.h"

#include <QDateTime>
#include <QJsonArray>

namespace demo {

void PickupTimeGrid::install(HandlerBook& book)
{
    book.add("OrderController", "GetOrderTimeGrid", [](const ApiCall& call) {
        if (call.data.value("point").toObject().value("id").toVariant().toString().isEmpty())
            return Answer::reply("orc_1101");
        return Answer::reply("orc_1100",
                             QJsonObject{{"items", days(QDateTime::currentDateTimeUtc().date())}});
    });
}

QJsonArray PickupTimeGrid::days(const QDate& today)
{
    QJsonArray grid;
    for (const QDate& day : {today, today.addDays(1)}) {
        const QString date = day.toString(Qt::ISODate);
        grid.append(QJsonObject{
            {"date", date},
            {"name", day.toString("dddd")},
            {"interval", INTERVAL_MINUTES},
            {"workTime", QJsonArray{QJsonObject{{"from", date + " 07:00:00"}, {"to", date + " 19:00:00"}}}},
            {"isBusy", QJsonArray{}}});
    }
    return grid;
}

} // namespace demo

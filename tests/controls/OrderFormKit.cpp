/*
 * Supplies the order form tests with account data built from short arguments, a clock that stands
 * still, and readers for wheel rows, the saved state file and open toasts. Construction resets
 * App, names an owner and sets the time, so a test only has to load its account and show a form.
 * App is reset again at the end because its state is shared by all tests.
 */
#include "OrderFormKit.h"

#include "common/controls/popups/Toast.h"
#include "data/App.h"
#include "data/Place.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/SpinnerList.h"

#include <QFile>
#include <QJsonDocument>

QJsonArray OrderFormTest::everyDay(const QString& from, const QString& to)
{
    QJsonArray days;
    // Seven equal entries, one for each day, so a test's result does not depend on the weekday its
    // clock shows.
    for (int day = 0; day < 7; ++day)
        days.append(QJsonObject{{"isWorking", true}, {"from", from}, {"to", to}});
    return days;
}

QJsonObject OrderFormTest::point(const QString& id, const QJsonValue& cityId, const QJsonArray& worktime)
{
    return {{"id", id},
            {"cityId", cityId},
            {"name", "point_" + id},
            {"isSelfPoint", true},
            {"isDeliveryPoint", true},
            {"worktime", worktime}};
}

QJsonObject OrderFormTest::city(const QJsonValue& id, const QString& name, const QList<int>& kinds)
{
    QJsonArray deliveries;
    // Each kind becomes an object with that id: {1, 2} gives [{"id": 1}, {"id": 2}], and no kinds
    // give an empty array.
    for (int kind : kinds)
        deliveries.append(QJsonObject{{"id", kind}});
    return {{"id", id}, {"name", name}, {"deliveries", deliveries}};
}

OrderFormTest::OrderFormTest()
{
    app::App::reset();
    app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "42"}}));
    setNow(mondayAfternoon());
}

OrderFormTest::~OrderFormTest()
{
    app::App::reset();
}

void OrderFormTest::setNow(const QDateTime& time)
{
    // The clock returns this same copy at each call, so time moves only when a test calls setNow
    // again.
    app::App::setClock([time] { return time; });
    // Comes after setClock, so that the refresh reads the new time.
    app::App::refreshClock();
}

void OrderFormTest::loadAccount(const QJsonObject& settings, const QJsonArray& cities,
                                const QJsonArray& points, const QJsonArray& streets)
{
    // Lists the caller leaves out are passed as empty arrays, and the currency is the same for
    // every account.
    app::Place::setData(QJsonObject{{"settings", settings},
                                    {"cities", cities},
                                    {"points", points},
                                    {"streets", streets},
                                    {"currency", QJsonArray{QJsonObject{{"code", "RUB"}, {"name", "rub"}}}}});
}

QList<int> OrderFormTest::enabledRows(const platform::SpinnerList* wheel, int rows)
{
    QList<int> enabled;
    for (int row = 0; row < rows; ++row)
        if (wheel->isItemEnabled(row))
            enabled.append(row);
    return enabled;
}

QList<int> OrderFormTest::range(int from, int to)
{
    QList<int> rows;
    // Both ends are included: range(2, 4) gives 2, 3, 4, and a start beyond the end gives an empty
    // list.
    for (int row = from; row <= to; ++row)
        rows.append(row);
    return rows;
}

QJsonObject OrderFormTest::stateFile()
{
    QFile file(app::App::stateFilePath());
    // A file that does not hold a JSON object also reads as {}, just like a missing one.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

QStringList OrderFormTest::toasts()
{
    QStringList texts;
    if (platform::PopUpManager* layer = platform::PopUpManager::forStage(&kit.stage.stage()))
        for (common::Toast* toast : layer->popUpsOf<common::Toast>())
            if (!toast->isClosing())
                texts.append(toast->bubble()->text());
    return texts;
}

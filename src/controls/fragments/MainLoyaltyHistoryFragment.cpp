/*
 * Turns the loyalty history held by User into sorted card rows. Each commit reads the records
 * afresh and passes their count and a filling callback to showRows, while makeRow supplies the row
 * objects that the callback fills.
 */
#include "controls/fragments/MainLoyaltyHistoryFragment.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/MainLoyaltyHistoryRenderer.h"
#include "data/User.h"

#include <QJsonArray>

#include <algorithm>

namespace app {

MainLoyaltyHistoryFragment::MainLoyaltyHistoryFragment(qreal width) : CardRowsSection(width) {}

void MainLoyaltyHistoryFragment::commitData()
{
    if (!isBuilt())
        return;
    QList<QJsonObject> records;
    for (const QJsonValue record : User::loyaltyHistory())
        records.append(record.toObject());
    // The wire form of the timestamps sorts as text.
    std::sort(records.begin(), records.end(), [](const QJsonObject& a, const QJsonObject& b) {
        // The greater text comes first. A record without "created" compares as an empty text and
        // goes last; records with equal texts have no fixed order between them.
        return a.value("created").toString() > b.value("created").toString();
    });
    showRows(common::LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_LOYALTY_HISTORY_TITLE")),
             records.size(), [&records](platform::DisplayObject* row, int index) {
                 static_cast<MainLoyaltyHistoryRenderer*>(row)->setData(records.at(index));
             });
}

MainLoyaltyHistoryRenderer* MainLoyaltyHistoryFragment::row(int index) const
{
    // The cast holds because makeRow creates only this type.
    return static_cast<MainLoyaltyHistoryRenderer*>(rowAt(index));
}

platform::DisplayObject* MainLoyaltyHistoryFragment::makeRow()
{
    return new MainLoyaltyHistoryRenderer;
}

} // namespace app

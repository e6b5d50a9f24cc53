/*
 * Maps one JSON object to a title and a row for each of its sections. setData keeps the object, so
 * that commitData can run again later without new data, and showRows fills the rows that makeRow
 * creates.
 */
#include "controls/fragments/MainLoyaltyInfoFragment.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/MainLoyaltyInfoRenderer.h"

#include <QJsonArray>

namespace app {

MainLoyaltyInfoFragment::MainLoyaltyInfoFragment(qreal width) : CardRowsSection(width) {}

void MainLoyaltyInfoFragment::setData(const QJsonObject& data)
{
    mData = data;
    mHasData = true;
    commitData();
}

void MainLoyaltyInfoFragment::commitData()
{
    if (!isBuilt() || !mHasData)
        return;
    // A missing or wrongly typed "childrens" gives an empty array, and so a count of 0.
    const QJsonArray sections = mData.value("childrens").toArray();
    // The title in the data is used as a translation key.
    showRows(common::LocaleManager::getTranslate(common::Loose::toText(mData.value("title"))),
             sections.size(), [&sections](platform::DisplayObject* row, int index) {
                 static_cast<MainLoyaltyInfoRenderer*>(row)->setData(sections.at(index).toObject());
             });
}

MainLoyaltyInfoRenderer* MainLoyaltyInfoFragment::row(int index) const
{
    return static_cast<MainLoyaltyInfoRenderer*>(rowAt(index));
}

platform::DisplayObject* MainLoyaltyInfoFragment::makeRow()
{
    return new MainLoyaltyInfoRenderer;
}

} // namespace app

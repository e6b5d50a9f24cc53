/*
 * Loads a home demo menu into app::Place after letting the test change its raw data.
 */
#include "support/HomeMenu.h"

#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "support/DemoMenu.h"

namespace testkit {

void loadHomeMenu(const QString& folder, const QString& filesUrl, const std::function<void(QJsonObject&)>& edit)
{
    QJsonObject data = demoMenu(folder, filesUrl);
    // The edit has to run before setData(), which is handed the changed data; an empty function
    // leaves the menu as it is.
    if (edit)
        edit(data);
    common::LocaleManager::setLocale(QStringLiteral("en_US"));
    app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", "190"}}));
    app::Place::setData(data);
}

} // namespace testkit

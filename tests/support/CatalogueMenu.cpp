/*
 * Loads the catalogue demo menu with a chosen product layout, which is handed on as one more
 * setting laid over the menu's own.
 */
#include "support/CatalogueMenu.h"

#include "support/DemoMenu.h"

namespace testkit {

QJsonObject catalogueMenu(const QString& filesUrl)
{
    return demoMenu(QStringLiteral("catalogue"), filesUrl);
}

void loadCatalogueMenu(int layout, const QString& filesUrl, const QJsonObject& settings)
{
    QJsonObject merged{{"MODE_PERSONAL_CONTENT_TYPE_MENU_PRODUCT", QString::number(layout)}};
    // The caller's settings go in last, so one with the layout's key wins over the layout
    // argument.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        merged.insert(it.key(), it.value());
    loadDemoMenu(QStringLiteral("catalogue"), QStringLiteral("170"), filesUrl, merged);
}

} // namespace testkit

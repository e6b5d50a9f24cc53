#pragma once

#include <QJsonObject>
#include <QString>

namespace testkit {

// The demo server's catalogue menu (menus/catalogue): sections with sub-sections, an empty
// one and one listing a missing id; plain products, an old price, 99.5, modifiers, variants
// and call-back products; pictures with and without sizes. Loaded for account "170" in
// English with the product layout given; "{files}" in its addresses becomes filesUrl.
// Settings given replace the menu's.
void loadCatalogueMenu(int layout = 1, const QString& filesUrl = QStringLiteral("http://127.0.0.1:9/files"),
                       const QJsonObject& settings = {});

// The menu's raw data, "{files}" replaced.
QJsonObject catalogueMenu(const QString& filesUrl);

} // namespace testkit

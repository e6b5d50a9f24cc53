#pragma once

#include <QJsonObject>
#include <QString>

namespace testkit {

// A menu of the demo server (menus/<name>/rc_menu.json), "{files}" in its addresses replaced
// by filesUrl.
QJsonObject demoMenu(const QString& name, const QString& filesUrl);

// Loads the menu for the account in English; settings given replace the menu's.
void loadDemoMenu(const QString& name, const QString& account, const QString& filesUrl,
                  const QJsonObject& settings = {});

} // namespace testkit

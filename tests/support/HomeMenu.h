#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

namespace testkit {

// The demo server's home menus: "home-a" (loyalty programme and login on) and "home-c" (login
// only). Each lists every home section in "mainContent" (with an unknown type and "presents"
// twice), three news (two for the home page), five root sections and six presents (100, 300,
// 200, 1000 and twice 500 points), and names banner pictures with and without sizes and one
// that fails. Loaded for account "190" in English, "{files}" in its addresses becoming
// filesUrl, after the edit (when given) has changed the data.
void loadHomeMenu(const QString& folder = QStringLiteral("home-a"),
                  const QString& filesUrl = QStringLiteral("http://127.0.0.1:9/files"),
                  const std::function<void(QJsonObject& data)>& edit = {});

} // namespace testkit

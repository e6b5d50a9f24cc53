#pragma once

#include "models/CartObject.h"

#include <QJsonObject>
#include <QString>

namespace testkit {

// The demo server's cart menu (menus/cart) for account "200" in English: soup 300 and salad
// 250 both recommend bread 99.5, tea 100 recommends a missing id, pizza 500 recommends pasta
// 200 with the options cheese ("3", 30) and ham ("12", 40); water costs 0; cheesecake is a
// present for 150 points; steps {1: 1000, prompt 700} and {2: 2000, prompt 1600}; stores
// "n1" and "n2" in city 1, "s1" in city 2. Settings given replace the menu's.
void loadCartMenu(const QString& filesUrl = QStringLiteral("http://127.0.0.1:9/files"),
                  const QJsonObject& settings = {});

app::CartObject productLine(const QString& id, int amount, const QString& modifiersId = QString());
app::CartObject pointsPresent(const QString& id, double points, int amount);

} // namespace testkit

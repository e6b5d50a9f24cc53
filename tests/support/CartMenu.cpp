/*
 * Loads the cart demo menu and builds cart lines for tests. productLine() looks its price up in
 * app::Place, so the menu has to be loaded before it is called, while pointsPresent() takes its
 * price in points from the caller.
 */
#include "support/CartMenu.h"

#include "data/Place.h"
#include "support/DemoMenu.h"

#include <QJsonObject>

namespace testkit {

void loadCartMenu(const QString& filesUrl, const QJsonObject& settings)
{
    loadDemoMenu(QStringLiteral("cart"), QStringLiteral("200"), filesUrl, settings);
}

app::CartObject productLine(const QString& id, int amount, const QString& modifiersId)
{
    app::CartObject line(QJsonObject{
        {"id", id}, {"price", app::Place::getProductById(id).price}, {"modifiersId", modifiersId}});
    line.amount = amount;
    return line;
}

app::CartObject pointsPresent(const QString& id, double points, int amount)
{
    app::CartObject line(QJsonObject{{"id", id}, {"price", points}, {"isPresent", true}});
    line.amount = amount;
    return line;
}

} // namespace testkit

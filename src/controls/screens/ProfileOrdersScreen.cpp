#include "controls/screens/ProfileOrdersScreen.h"

#include "common/utils/managers/RequestManager.h"
#include "controls/renderers/ProfileOrderRenderer.h"
#include "data/User.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "values/ApiController.h"
#include "values/ApiMethod.h"
#include "values/Screens.h"

#include <QSet>

#include <algorithm>

namespace app {

ProfileOrdersScreen::ProfileOrdersScreen() : ProfileListTabPage(Screens::PROFILE_ORDERS) {}

void ProfileOrdersScreen::initialize()
{
    build({.renderer = [] { return new ProfileOrderRenderer; },
           .emptyPicture = Assets::emptyOrders,
           .emptyMessageKey = QStringLiteral("SCREEN_PROFILE_ORDERS_MESSAGE_EMPTY"),
           .everyRow = true});
    list()->addEventListener(platform::Event::TRIGGERED, this, [](platform::Event& event) {
        ApiRequests::getOrdersById(event.data().value<OrderModel>().id);
    });
    list()->addEventListener(platform::Event::SCROLL, this,
                             [this](platform::Event&) { list_scrollHandler(); });
    commitData();
}

bool ProfileOrdersScreen::isLoading()
{
    return !common::RequestManager::checkRequest(ApiController::CLIENT, ApiMethod::GET_ORDERS).isNull();
}

void ProfileOrdersScreen::requestPage()
{
    ApiRequests::getProfileOrders();
    checkLoadingStatus();
}

void ProfileOrdersScreen::commitData()
{
    if (!isBuilt())
        return;
    QList<OrderModel> orders = User::ordersHistory();
    if (orders.isEmpty() && !mDisableRequests && !isLoading())
        requestPage();
    if (orders.size() != list()->dataProvider()->length()) {
        std::sort(orders.begin(), orders.end(),
                  [](const OrderModel& a, const OrderModel& b) { return a.createdNumber > b.createdNumber; });
        showOrders(orders);
        mDisableRequests = false;
    } else {
        // Also at the first fill of an empty history: the answer that adds nothing ends paging.
        mDisableRequests = true;
    }
    checkLoadingStatus();
    restoreKeptScroll();
}

void ProfileOrdersScreen::showOrders(const QList<OrderModel>& orders)
{
    platform::ListCollection& rows = *list()->dataProvider();
    if (rows.length() == 0 || orders.isEmpty()) {
        QVariantList items;
        items.reserve(orders.size());
        for (const OrderModel& order : orders)
            items.append(QVariant::fromValue(order));
        rows.setItems(items);
        return;
    }
    // Else the rows are brought to the orders in place: a row whose order is unchanged keeps
    // its renderer and its size, so that a new page makes and lays out only its own rows.
    QSet<QString> toCome;
    for (const OrderModel& order : orders)
        toCome.insert(order.id);
    const auto shownAt = [&rows](int row) { return rows.itemAt(row).value<OrderModel>(); };
    int row = 0;
    for (const OrderModel& order : orders) {
        // Rows of orders gone, or of orders placed higher up already, go.
        while (row < rows.length() && !toCome.contains(shownAt(row).id))
            rows.removeItemAt(row);
        if (row == rows.length() || shownAt(row).id != order.id)
            rows.addItemAt(QVariant::fromValue(order), row);
        else if (shownAt(row) != order)
            rows.setItemAt(QVariant::fromValue(order), row);
        toCome.remove(order.id);
        ++row;
    }
    while (rows.length() > row)
        rows.removeItemAt(row);
}

void ProfileOrdersScreen::checkLoadingStatus()
{
    if (isBuilt())
        showStatus(isLoading(), !User::ordersHistory().isEmpty());
}

void ProfileOrdersScreen::list_scrollHandler()
{
    // Rows just added by an answer count at once, so that the end of the page before them is
    // no longer taken for the end.
    list()->validate();
    const bool atEnd = list()->verticalScrollPosition() >= list()->maxVerticalScrollPosition();
    if (atEnd && !isLoading() && !mDisableRequests && list()->dataProvider()->length() > 0)
        requestPage();
}

} // namespace app

#pragma once

#include "controls/screens/ProfileListTabPage.h"

namespace app {

struct OrderModel;

// The profile's order history (User's orders history), newest first, a card per order that
// asks the server for the order's details on a tap. The history comes page by page: the first
// page when the tab fills with none known, the next one whenever the guest scrolls to the
// end. The rows follow the history only when the number of orders changes, in place: rows of
// orders that did not change stay as they are. An answer that adds no order switches paging
// off (disableRequests) until the number changes again. A busy indicator shows while a page
// is asked for, the empty picture and text when there are no orders.
class ProfileOrdersScreen : public ProfileListTabPage
{
    Q_OBJECT
public:
    ProfileOrdersScreen();

    void commitData() override;
    void checkLoadingStatus() override;

    bool disableRequests() const { return mDisableRequests; }
    void setDisableRequests(bool disable) { mDisableRequests = disable; }

protected:
    void initialize() override;

private:
    static bool isLoading();
    void requestPage();
    void showOrders(const QList<OrderModel>& orders);
    void list_scrollHandler();

    bool mDisableRequests = false;
};

} // namespace app

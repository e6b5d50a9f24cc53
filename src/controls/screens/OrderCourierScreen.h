#pragma once

#include "controls/screens/OrderFormScreen.h"

#include <QJsonArray>

namespace app {

class OrderAdditionalFragment;
class OrderAddressFragment;
class OrderCourierTimeFragment;
class OrderPersonalFragment;
class OrderPersonsFragment;

// The order form for courier delivery: contact, address, time (where the account lets the
// guest choose one), persons, extras and privacy. On confirm it checks the input, has the
// server geocode the address, lets the guest pick among several results, and asks for the
// check; the shell goes on from the check's answer.
class OrderCourierScreen : public OrderFormScreen
{
    Q_OBJECT
public:
    OrderCourierScreen();

    // The saved-address choice; nothing before the build.
    void showAddressPopup();
    void api_eventHandler(const common::ApiEvent& event) override;

    OrderPersonalFragment* personalPanel() const { return mPersonal; }
    OrderAddressFragment* addressPanel() const { return mAddress; }
    OrderCourierTimeFragment* timePanel() const { return mTime; }
    OrderPersonsFragment* personsPanel() const { return mPersons; }
    OrderAdditionalFragment* additionalPanel() const { return mAdditional; }

protected:
    void buildPanels() override;
    void fillPanels() override;
    void confirm() override;

private:
    bool checkCurrentData();
    void geocoded(const QJsonArray& results);
    void locate(const QJsonValue& geocode);

    OrderPersonalFragment* mPersonal = nullptr;
    OrderAddressFragment* mAddress = nullptr;
    OrderCourierTimeFragment* mTime = nullptr;
    OrderPersonsFragment* mPersons = nullptr;
    OrderAdditionalFragment* mAdditional = nullptr;
    // The guest asked for the saved addresses before they were loaded.
    bool _showAddressPopup = false;
};

} // namespace app

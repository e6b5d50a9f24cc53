#pragma once

#include "controls/screens/OrderFormScreen.h"

namespace app {

class OrderAdditionalFragment;
class OrderPersonalFragment;
class OrderPersonsFragment;
class OrderPointFragment;
class OrderTimeFragment;

// The order form for pick-up at a point: contact, city and point, pick-up time, persons,
// extras and privacy. On confirm it checks the input, the time as the date pop-up would, and
// asks for the check; the point is chosen on the pick-up point screen, which the form asks the
// shell for with ("orderSelfScreen", "POINT").
class OrderSelfScreen : public OrderFormScreen
{
    Q_OBJECT
public:
    OrderSelfScreen();

    OrderPersonalFragment* personalPanel() const { return mPersonal; }
    OrderPointFragment* pointPanel() const { return mPoint; }
    OrderTimeFragment* timePanel() const { return mTime; }
    OrderPersonsFragment* personsPanel() const { return mPersons; }
    OrderAdditionalFragment* additionalPanel() const { return mAdditional; }

protected:
    void buildPanels() override;
    void fillPanels() override;
    void confirm() override;

private:
    void fillPointPanel();
    void point_eventHandler(const QVariantMap& data);
    bool checkCurrentData();

    OrderPersonalFragment* mPersonal = nullptr;
    OrderPointFragment* mPoint = nullptr;
    OrderTimeFragment* mTime = nullptr;
    OrderPersonsFragment* mPersons = nullptr;
    OrderAdditionalFragment* mAdditional = nullptr;
};

} // namespace app

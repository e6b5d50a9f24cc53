#pragma once

#include "controls/screens/OrderFormScreen.h"

namespace app {

class OrderPersonalFragment;

// The contact step after a pick-up slot was chosen ("orderPersonalScreen"): name and phone over
// the total bar. Confirm wants both filled, writes the state file and asks for the time grid
// again; the shell checks the chosen slot against it before it asks for the check.
class OrderPersonalScreen : public OrderFormScreen
{
    Q_OBJECT
public:
    OrderPersonalScreen();

    OrderPersonalFragment* personalPanel() const { return mPersonal; }

protected:
    void buildPanels() override;
    void fillPanels() override;
    void confirm() override;

private:
    OrderPersonalFragment* mPersonal = nullptr;
};

} // namespace app

#pragma once

#include "controls/fragments/CardRowsSection.h"

namespace app {

class MainLoyaltyHistoryRenderer;

// The guest's points history on the loyalty tab: the held transactions, newest first (by their
// "created" text), in a titled card. Absent while there is none.
class MainLoyaltyHistoryFragment : public CardRowsSection
{
    Q_OBJECT
public:
    explicit MainLoyaltyHistoryFragment(qreal width);

    void commitData() override;

    MainLoyaltyHistoryRenderer* row(int index) const;

protected:
    platform::DisplayObject* makeRow() override;
};

} // namespace app

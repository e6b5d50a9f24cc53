#pragma once

#include "controls/fragments/CheckPanelFragment.h"

#include <QJsonArray>

namespace common {
class Input;
}

namespace app {

// The saved bank card to pay with: a field showing the chosen card, or the new-card text,
// whose tap opens the choice of a new card or one of the saved cards; the pick is stored as
// `payCard` of User.
class CheckCardsFragment : public CheckPanelFragment
{
    Q_OBJECT
public:
    CheckCardsFragment();

    void setData(const QJsonArray& cards);
    void commitData();
    common::Input* field() const { return mField; }

private:
    void openChoice();

    QJsonArray mCards;
    common::Input* mField;
};

} // namespace app

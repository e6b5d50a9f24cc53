#pragma once

#include "controls/fragments/CheckPanelFragment.h"

#include <QJsonArray>

namespace app {

class ToggleRow;

// The payment systems the check offers, a button each with its name (as the server sends
// it) under its icon. The stored `paysystem` of User is selected when offered, else the
// first, which is then stored; every change of the selection stores it and sends TRIGGERED.
// An id without an icon of its own shows its name alone; an empty list keeps the choice.
class CheckPaymentsFragment : public CheckPanelFragment
{
    Q_OBJECT
public:
    CheckPaymentsFragment();

    void setData(const QJsonArray& paysystems);
    ToggleRow* buttons() const { return mButtons; }

private:
    void store(int index);

    QJsonArray mPaysystems;
    ToggleRow* mButtons;
};

} // namespace app

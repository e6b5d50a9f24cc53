#pragma once

#include "controls/fragments/OrderPanelFragment.h"

#include <QDateTime>

namespace common {
class Input;
}

namespace app {

// The pick-up time of the self-pickup form: a field that shows the chosen time (with the
// weekday's and month's short names where the long ones do not fit the field) and, on a tap,
// opens the date pop-up (once a point is chosen) on the chosen time, or on now while there is
// none. Only a time accepted there becomes the order's time; Cancel leaves it as it was.
class OrderTimeFragment : public OrderPanelFragment
{
    Q_OBJECT
public:
    OrderTimeFragment();

    void commitData() override;
    void isError(bool value);
    // The field's text; "" before the build.
    QString text() const;

    common::Input* input() const { return mInput; }

protected:
    void build() override;
    void draw() override;

private:
    // The chosen time in the field, in the words that fit it.
    void showTime();
    void input_triggeredHandler();
    void popup_eventHandler(const QVariantMap& data);

    common::Input* mInput = nullptr;
};

} // namespace app

#pragma once

#include "controls/fragments/CheckPanelFragment.h"

#include <QJsonArray>
#include <QJsonObject>

namespace common {
class Input;
}

namespace app {

// The store of the order: the guest's city (read only) and the store field, whose tap opens
// the choice among the stores given. A pick of another store is stored as `orderPoint` of
// User and sent as {operation "UPDATE", type "POINT"}. Data: {title, prompt, points,
// choiceTitle, isPointRequired}.
class CheckPointFragment : public CheckPanelFragment
{
    Q_OBJECT
public:
    static constexpr double FOCUS_OUT_SECONDS = 0.1;

    CheckPointFragment();

    void setData(const QJsonObject& data);
    void commitData();

    common::Input* cityField() const { return mCity; }
    common::Input* pointField() const { return mPoint; }

private:
    void point_triggeredHandler();
    void drawer_eventHandler(const QVariantMap& data);
    void releaseFocusSoon(common::Input* field);

    QJsonObject mData;
    common::Input* mCity;
    common::Input* mPoint;
};

} // namespace app

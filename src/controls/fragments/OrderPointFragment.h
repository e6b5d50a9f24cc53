#pragma once

#include "controls/fragments/OrderPanelFragment.h"

#include <QJsonArray>

namespace platform {
class Event;
}

namespace app {

// The city and point of a self-pickup: the city is chosen in the drawer among the cities the
// receiving kind serves that have points (shown when there are several); the point of a city
// with several is chosen on the pick-up point screen, which the panel asks its host for with
// {operation "POINT", type "POINT"}. A city with a single point gives that point, and the
// panel hides itself for good. After a change of city the host hears {operation "UPDATE",
// type "CITY"} and hands over the new city's points.
class OrderPointFragment : public OrderPanelFragment
{
    Q_OBJECT
public:
    struct Data
    {
        QString title;
        // The point field's prompt while no point is chosen.
        QString prompt;
        QJsonArray points;
    };

    OrderPointFragment();

    void setData(const Data& data);
    void commitData() override;
    // "city" marks the city field; any other key the point field.
    void isError(const QString& key, bool value);

    common::Input* cityInput() const { return mCity; }
    common::Input* pointInput() const { return mPoint; }

protected:
    void build() override;

private:
    void chooseCity();
    void point_triggeredHandler();
    void drawer_eventHandler(platform::Event& event);

    std::optional<Data> mData;
    common::Input* mCity = nullptr;
    common::Input* mPoint = nullptr;
    bool mHiddenForGood = false;
};

} // namespace app

#pragma once

#include "controls/components/ButtonBar.h"
#include "controls/screens/BaseScreen.h"
#include "platform/engine/AnimationHandle.h"

#include <QJsonArray>

namespace platform {
class Button;
class LayoutGroup;
class List;
class MapView;
class TabBar;
} // namespace platform

namespace app {

class DeliveryPointFragment;

// The choice of the point where the order is picked up ("deliveryPointScreen"): a map tab with
// one marker per point, zoom buttons and a card of the selected point, and a list tab of the
// points in the account's order with the guest's distance. The points are those of the chosen
// city, else all of the account; the point stored as the order's is selected a second after the
// build. Apply stores the selected point as the order's point, writes the state file and
// tells the shell through MainDispatcher ("deliveryPointScreen", "APPLY"); without a selection
// it does nothing.
class DeliveryPointScreen : public BaseScreen
{
    Q_OBJECT
public:
    static constexpr int TAB_MAP = 0;
    static constexpr int TAB_LIST = 1;
    static constexpr double FIRST_SELECTION_SECONDS = 1;
    static constexpr double SELECTION_SCALE = 1.0 / 32;
    static constexpr double SELECTION_FLIGHT_SECONDS = 1;
    // Of the map's size, what the points take when the map first fits them.
    static constexpr double FIT_SHARE = 0.8;
    static constexpr qreal BOTTOM_BAR_HEIGHT = ButtonBar::HEIGHT;
    static constexpr qreal MARGIN = 8;
    // The first centre when the guest's location is not known.
    static constexpr double DEFAULT_LONGITUDE = 53;
    static constexpr double DEFAULT_LATITUDE = 53;

    DeliveryPointScreen();

    void commitData() override;
    void gpsManager_eventHandler(const QJsonObject& result) override;

    // The listed points in the account's order, each with its "distance".
    const QJsonArray& points() const { return mPoints; }
    const QString& selectedPointId() const { return mSelectedId; }
    int currentTab() const { return mTab; }

    platform::TabBar* tabBar() const { return mTabs; }
    platform::MapView* map() const { return mMap; }
    platform::List* list() const { return mList; }
    DeliveryPointFragment* card() const { return mCard; }
    platform::Button* zoomInButton() const { return mZoomIn; }
    platform::Button* zoomOutButton() const { return mZoomOut; }
    platform::Button* applyButton() const { return mApply; }

protected:
    void initialize() override;

private:
    void buildMap();
    void buildBottomBar();
    void loadPoints();
    void updateDistances();
    // Places the markers and fits the map to them, the first time only.
    void updateMap();
    void showTab();
    void updateSelectedPoint(bool scroll = true);
    void choose(const QString& pointId, bool scroll);
    void placeMarker(const QJsonObject& point, bool selected);
    void tabChanged();
    void rowChosen();
    void zoom(double factor);
    void apply();
    int indexOf(const QString& pointId) const;
    QJsonObject selectedPoint() const;

    QJsonArray mPoints;
    QString mSelectedId;
    int mTab = TAB_MAP;
    bool mMapPlaced = false;
    bool mSelectingRow = false;
    platform::AnimationHandle mFirstSelection;

    platform::TabBar* mTabs = nullptr;
    platform::MapView* mMap = nullptr;
    platform::List* mList = nullptr;
    DeliveryPointFragment* mCard = nullptr;
    platform::Button* mZoomIn = nullptr;
    platform::Button* mZoomOut = nullptr;
    platform::LayoutGroup* mBottomBar = nullptr;
    platform::Button* mApply = nullptr;
};

} // namespace app

/*
 * Lets the guest choose a store on a map or in a list, two tabs over the same points. The choice
 * is held once, as an id in mSelectedId; markers, list row and card are brought in line with it by
 * updateSelectedPoint. A marker tap or a row's change goes to choose, which moves the id and
 * repaints both markers. mPoints is replaced whenever distances are measured, so records are
 * looked up by id each time. Nothing reaches the order until apply stores the point in User,
 * writes it to storage and reports APPLY.
 */
#include "controls/screens/DeliveryPointScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/GpsManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ButtonBar.h"
#include "controls/fragments/DeliveryPointFragment.h"
#include "controls/renderers/DeliveryPointRenderer.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Image.h"
#include "platform/map/MapMarker.h"
#include "platform/map/MapView.h"
#include "platform/map/WebMercator.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/StackScreenNavigator.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "utils/MainDispatcher.h"
#include "utils/MapTileSource.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <algorithm>
#include <cmath>

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;
using common::Loose;
using platform::WebMercator;

namespace {

// The id as text, the form in which mSelectedId, the markers and indexOf compare it.
QString idOf(const QJsonValue& point)
{
    return Loose::toText(point["id"]);
}

// Points at latitude or longitude 0 stand nowhere on the map.
bool isOnMap(const QJsonObject& point)
{
    return Loose::toReal(point["latitude"]) != 0 && Loose::toReal(point["longitude"]) != 0;
}

// Longitude comes first, as it gives the x of the world position.
QPointF worldOf(const QJsonObject& point)
{
    return WebMercator::toWorld(Loose::toReal(point["longitude"]), Loose::toReal(point["latitude"]));
}

platform::Button* zoomButton(const platform::Texture& icon)
{
    auto* button = new platform::Button;
    button->setStyleName(AppTheme::STYLE_BUTTON_QUIET);
    button->setDefaultIcon(new platform::Image(icon));
    return button;
}

} // namespace

DeliveryPointScreen::DeliveryPointScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN);
}

void DeliveryPointScreen::initialize()
{
    BaseScreen::initialize();
    // The back button only over other screens; the history already holds them as this one is built.
    const platform::StackScreenNavigator* stack = navigator();
    // With an empty history there is nowhere to go back to, so the bar stays without buttons.
    const bool overOthers = stack && !stack->history().isEmpty();
    enableAppbarButtons(overOthers ? QStringList{Operations::BACK} : QStringList{});
    setLayout(std::make_shared<platform::AnchorLayout>());
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    setHorizontalScrollPolicy(platform::ScrollPolicy::Off);

    mTabs = new platform::TabBar;
    mTabs->setStyleName(AppTheme::STYLE_TABBAR_TOP);
    mTabs->setDataProvider(
        {QVariantMap{{"label", LocaleManager::getTranslate(QStringLiteral("screen_delivery_point_tab_map"))}},
         QVariantMap{
             {"label", LocaleManager::getTranslate(QStringLiteral("screen_delivery_point_tab_list"))}}});
    mTabs->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, 0).build());

    // The order matters: the map's buttons and card are anchored to the bottom bar, and the map
    // and the list to the tabs, so those must exist first.
    buildBottomBar();
    buildMap();

    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setVariableItemDimensions(true)
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setBackgroundSkin(Assets::getQuad());
    mList->setItemRendererFactory([] { return new DeliveryPointRenderer; });
    mList->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0)
                             .topAnchorDisplayObject(mTabs)
                             .bottomAnchorDisplayObject(mBottomBar)
                             .build());
    mList->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { rowChosen(); });

    // Later children lie above earlier ones: the card and zoom buttons have to come after the map
    // to be seen and tapped, the bars after everything they may overlap.
    addChild(mMap);
    addChild(mList);
    addChild(mCard);
    addChild(mZoomIn);
    addChild(mZoomOut);
    addChild(mBottomBar);
    addChild(mTabs);
    mTabs->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { tabChanged(); });

    // Started before commitData, which leaves the selection alone while this wait is active. The
    // guest thus sees the map with all points first, then the flight to the chosen one.
    mFirstSelection =
        platform::DelayedCall::after(this, FIRST_SELECTION_SECONDS, [this] { updateSelectedPoint(); });
    _isBuilt = true;
    commitData();
}

void DeliveryPointScreen::buildMap()
{
    mMap = new platform::MapView;
    const qreal statusBar = common::Device::isIos() ? AppTheme::HEIGHT_IOS_STATUS_BAR : 0;
    // The bottom bar's height is not taken off: the map runs on beneath it, which is why the
    // attribution is raised by BOTTOM_BAR_HEIGHT below.
    mMap->setSize(common::Device::stageWidth(), common::Device::stageHeight() - AppTheme::HEIGHT_APPBAR -
                                                    AppTheme::HEIGHT_TABBAR - statusBar);
    mMap->setLayoutData(AnchorLayoutDataBuilder(0, NAN, NAN, 0).topAnchorDisplayObject(mTabs).build());
    const QJsonObject location = User::location();
    const QPointF first =
        Place::isKnownLocation(location)
            ? WebMercator::toWorld(Loose::toReal(location["longitude"]), Loose::toReal(location["latitude"]))
            : WebMercator::toWorld(DEFAULT_LONGITUDE, DEFAULT_LATITUDE);
    // Only a starting view, at the guest's place if known; updateMap moves on as soon as it finds
    // points to fit. The last argument is the flight's seconds, so 0 jumps.
    mMap->moveTo(first, 1, 0);
    mMap->setTiles(MapTileSource::urlTemplate());
    mMap->setAttribution(Assets::poweredByGoogleTexture(), BOTTOM_BAR_HEIGHT);
    mMap->addEventListener(platform::MapView::MARKER_TRIGGERED, this, [this](platform::Event& event) {
        // The event carries the id that placeMarker gave the marker.
        if (mTab == TAB_MAP)
            choose(event.data().toString(), true);
    });

    // The card and the buttons stand above the attribution's line.
    const qreal overAttribution =
        MARGIN + Assets::poweredByGoogleTexture().height() + platform::MapView::ATTRIBUTION_MARGIN;
    // Minus is made first because both plus, which stands over it, and the card, which ends to its
    // left, are anchored to it.
    mZoomOut = zoomButton(Assets::mapMinusTexture);
    mZoomOut->setLayoutData(
        AnchorLayoutDataBuilder(NAN, MARGIN, overAttribution).bottomAnchorDisplayObject(mBottomBar).build());
    mZoomOut->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { zoom(0.5); });
    mZoomIn = zoomButton(Assets::mapPlusTexture);
    mZoomIn->setLayoutData(
        AnchorLayoutDataBuilder(NAN, MARGIN, MARGIN).bottomAnchorDisplayObject(mZoomOut).build());
    mZoomIn->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { zoom(2); });

    mCard = new DeliveryPointFragment;
    mCard->setLayoutData(AnchorLayoutDataBuilder(NAN, MARGIN, overAttribution, MARGIN)
                             .bottomAnchorDisplayObject(mBottomBar)
                             .rightAnchorDisplayObject(mZoomOut)
                             .build());
}

void DeliveryPointScreen::buildBottomBar()
{
    auto* bar = new ButtonBar(AppTheme::STYLE_BUTTON_PRIMARY_QUIET, platform::HorizontalAlign::Right);
    mBottomBar = bar;
    mApply = bar->button();
    mApply->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { apply(); });
}

// Runs at the end of the build and on each change of tab. updateMap must come before showTab, as
// it loads the points from which the list's rows are made. The selection comes last, since showTab
// may just have given the list new rows that know nothing of it.
void DeliveryPointScreen::commitData()
{
    if (!_isBuilt)
        return;
    setTitle(LocaleManager::getTranslate(QStringLiteral("screen_delivery_point_title")));
    mApply->setLabel(LocaleManager::getTranslate(QStringLiteral("screen_delivery_point_button_apply")));
    mCard->setPoint(selectedPoint());
    updateMap();
    showTab();
    updateDistances();
    if (!mFirstSelection.isActive())
        updateSelectedPoint();
}

// Renews the distances in mPoints only; rows already in the list keep theirs until showTab builds
// them again.
void DeliveryPointScreen::gpsManager_eventHandler(const QJsonObject& result)
{
    if (result.value("method").toString() == common::GpsManager::method_gps_update)
        updateDistances();
}

void DeliveryPointScreen::loadPoints()
{
    // Points once found stay for the life of the screen; an empty result is asked for again on the
    // next commit.
    if (!mPoints.isEmpty())
        return;
    const QString cityId = User::city().id;
    // With no city chosen, the points of all cities are offered.
    mPoints = cityId.isEmpty() ? Place::points() : Place::getPointsForCity(cityId);
    updateDistances();
}

void DeliveryPointScreen::updateDistances()
{
    // The whole array is replaced, so no index into it may be kept across this call.
    mPoints = Place::withDistances(mPoints, User::location());
}

// Places the markers and fits the view once. Later commits stop at mMapPlaced, so a change of tab
// does not undo the guest's own moves on the map.
void DeliveryPointScreen::updateMap()
{
    loadPoints();
    if (mMapPlaced)
        return;
    mMapPlaced = true;
    // The corners start the wrong way round, so the first point on the map replaces both. If they
    // are still so after the loop, no point was on the map and the starting view stays.
    QPointF least(WebMercator::WORLD_SIZE, WebMercator::WORLD_SIZE);
    QPointF greatest(0, 0);
    for (const QJsonValue point : std::as_const(mPoints)) {
        if (!isOnMap(point.toObject()))
            continue;
        placeMarker(point.toObject(), false);
        const QPointF world = worldOf(point.toObject());
        least = QPointF(std::min(least.x(), world.x()), std::min(least.y(), world.y()));
        greatest = QPointF(std::max(greatest.x(), world.x()), std::max(greatest.y(), world.y()));
    }
    if (greatest.x() < least.x())
        return;
    // One spot, or all points on one spot, shows at the selection's scale.
    const QPointF box = greatest - least;
    // The tighter side decides. Points at (100, 40) and (180, 90) make a box of 80 by 50; on a map
    // of 400 by 600 that gives min(5, 12) = 5, times FIT_SHARE, centred on (140, 65). Points in
    // one straight line along an axis make one side 0 and its ratio infinite, so the other side
    // decides.
    const double fit = FIT_SHARE * std::min(mMap->width() / box.x(), mMap->height() / box.y());
    mMap->moveTo((least + greatest) / 2, std::isfinite(fit) ? fit : SELECTION_SCALE, 0);
}

// Also changes a marker's look: it is called again for the same id with the other picture. A point
// without a place on the map gets no marker but can still be chosen in the list.
void DeliveryPointScreen::placeMarker(const QJsonObject& point, bool selected)
{
    if (isOnMap(point))
        mMap->addMarker(idOf(point), worldOf(point),
                        selected ? Assets::mapMarkerSelectedTexture : Assets::mapMarkerTexture, point);
}

void DeliveryPointScreen::showTab()
{
    const bool onMap = mTab == TAB_MAP;
    const QList<platform::DisplayObject*> mapParts{mMap, mCard, mZoomIn, mZoomOut};
    for (platform::DisplayObject* mapPart : mapParts)
        mapPart->setVisible(onMap);
    mList->setVisible(!onMap);
    // Rows are built only when the list is to be seen, each time from the present mPoints and so
    // with the distances measured last.
    if (!onMap) {
        QVariantList rows;
        for (const QJsonValue point : std::as_const(mPoints))
            rows.append(QVariant(point.toObject()));
        mList->setDataProvider(std::make_shared<platform::ListCollection>(rows));
    }
}

// Shows the selection everywhere it appears. While nothing is chosen, the store of the order is
// taken up, but only if it is among the points here; one from another city leaves the selection
// empty.
void DeliveryPointScreen::updateSelectedPoint(bool scroll)
{
    if (mSelectedId.isEmpty() && indexOf(idOf(User::orderPoint())) >= 0)
        mSelectedId = idOf(User::orderPoint());
    const QJsonObject point = selectedPoint();
    if (!point.isEmpty()) {
        placeMarker(point, true);
        // A point without coordinates leaves the map where it is and shows only on the card.
        if (mTab == TAB_MAP && isOnMap(point))
            mMap->moveTo(worldOf(point), SELECTION_SCALE, SELECTION_FLIGHT_SECONDS);
        if (mTab == TAB_LIST) {
            const int row = indexOf(mSelectedId);
            // Setting the index can raise the same CHANGE event as a tap. The flag makes rowChosen
            // pass over it, so only the guest's own taps count as a choice.
            mSelectingRow = true;
            mList->setSelectedIndex(row);
            mSelectingRow = false;
            // Left out for a tap on a row, which would otherwise move away under the finger.
            if (scroll)
                mList->scrollToDisplayIndex(row);
        }
    }
    mCard->setPoint(point);
}

// The one way in for a new choice from either tab. A repeated tap on the chosen point does
// nothing, so the map does not fly again, and an id not among the points is ignored.
void DeliveryPointScreen::choose(const QString& pointId, bool scroll)
{
    if (pointId == mSelectedId || indexOf(pointId) < 0)
        return;
    // Read before mSelectedId changes, or the old marker could no longer be found. Going from A to
    // B, A gets its plain picture here and B the selected one in updateSelectedPoint.
    const QJsonObject previous = selectedPoint();
    if (!previous.isEmpty())
        placeMarker(previous, false);
    mSelectedId = pointId;
    updateSelectedPoint(scroll);
}

// The full commit, not just showTab, so that the tab now opened also takes over a choice made on
// the other one.
void DeliveryPointScreen::tabChanged()
{
    mTab = mTabs->selectedIndex();
    commitData();
}

void DeliveryPointScreen::rowChosen()
{
    // The point the row shows, whatever has been measured since the rows were given.
    const QVariant row = mList->selectedItem();
    // An invalid item means that no row is selected, which is no choice and must not clear the one
    // made.
    if (mSelectingRow || !row.isValid())
        return;
    choose(idOf(row.toJsonObject()), false);
}

// Keeps the centre and multiplies the scale, so the two buttons undo each other: 4 becomes 8 with
// plus and 4 again with minus.
void DeliveryPointScreen::zoom(double factor)
{
    mMap->moveTo(mMap->center(), mMap->scale() * factor, 0);
}

void DeliveryPointScreen::apply()
{
    // A copy, so removing the distance below leaves the point in mPoints whole.
    QJsonObject point = selectedPoint();
    if (point.isEmpty())
        return;
    // The record as the account data has it, without this screen's distance.
    point.remove("distance");
    // User first, then the storage, then the event: whoever handles APPLY finds the point already
    // set and written.
    User::setOrderPoint(point);
    App::writeToStorage();
    MainDispatcher::dispatchEventWith(
        common::CustomEvent::EVENT, false,
        {{"screen", Screens::DELIVERY_POINT}, {"operation", Operations::APPLY}});
}

// An empty id is refused at once, since a record without an id could otherwise match it. Should
// two points share an id, the first counts.
int DeliveryPointScreen::indexOf(const QString& pointId) const
{
    if (pointId.isEmpty())
        return -1;
    for (qsizetype i = 0; i < mPoints.size(); ++i)
        if (idOf(mPoints.at(i)) == pointId)
            return int(i);
    return -1;
}

// Looks the record up anew on each call, so it carries the latest distance. Empty when nothing is
// chosen, which its callers test with isEmpty.
QJsonObject DeliveryPointScreen::selectedPoint() const
{
    const int index = indexOf(mSelectedId);
    return index < 0 ? QJsonObject() : mPoints.at(index).toObject();
}

} // namespace app

/*
 * Lets the guest choose among several geocoding results, shown both as markers on a map and as
 * rows of a list. The static functions work out the map's first centre and scale from the results;
 * after that the list's selection drives the map through updateMarkers(). Rows, markers and
 * mResults share one order, so a selected index means the same result in all three. A choice
 * leaves through reportChoice(), which sends the event and closes the dialog.
 */
#include "controls/popups/GeocodeManyResultsPopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/GeocodeManyResultsPopupRenderer.h"
#include "platform/engine/Stage.h"
#include "platform/map/MapView.h"
#include "platform/map/WebMercator.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "utils/MapTileSource.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;
using common::Loose;
using platform::WebMercator;

namespace {

constexpr double TILE_PIXELS = 256;

// (longitude, latitude) of a result.
QPointF degreesOf(const QJsonValue& result)
{
    const QJsonValue location = result["location"];
    // Longitude is x and latitude is y, the order in which the bounds, the mean and the projection
    // use the point.
    return {Loose::toReal(location["lng"]), Loose::toReal(location["lat"])};
}

double mercator(double latitude)
{
    // Gives the Mercator height of a latitude, halved, so the world spans from -pi/2 to pi/2 and a
    // difference divided by pi is a fraction of its height. The equator gives 0 and 60 degrees
    // about 0.66. At the poles the logarithm is infinite, and the clamp brings it back to the
    // map's edge.
    const double sine = std::sin(latitude * std::numbers::pi / 180);
    return std::clamp(std::log((1 + sine) / (1 - sine)) / 2, -std::numbers::pi, std::numbers::pi) / 2;
}

// The level at which a spread of that fraction of the world fills the size; none for no spread.
std::optional<int> zoomFor(double size, double fraction)
{
    // The world is 256 pixels wide at level 0 and doubles with each level. For 512 pixels and
    // points 3.6 degrees of longitude apart, the fraction is 0.01 and log2(512 / 256 / 0.01) is
    // about 7.64, which rounds to level 8. A fraction of 0 gives infinity, hence the test for a
    // finite result.
    const double zoom = std::log2(size / TILE_PIXELS / fraction);
    if (!std::isfinite(zoom))
        return std::nullopt;
    return int(std::floor(zoom + 0.5));
}

qreal stageHeightOf(const platform::DisplayObject* object)
{
    // The object's own stage comes first, then the current one, and the device's height when there
    // is neither.
    if (const platform::Stage* stage = object->stage() ? object->stage() : platform::Stage::current())
        return stage->height();
    return common::Device::stageHeight();
}

} // namespace

std::optional<int> GeocodeManyResultsPopup::boundsZoomLevel(const QJsonArray& results, const QSizeF& preview)
{
    if (results.isEmpty())
        return std::nullopt;
    // The bounds start inside out, so the first result sets all four sides.
    double south = 90, north = -90, west = 180, east = -180;
    for (const QJsonValue result : results) {
        const QPointF degrees = degreesOf(result);
        south = std::min(south, degrees.y());
        north = std::max(north, degrees.y());
        west = std::min(west, degrees.x());
        east = std::max(east, degrees.x());
    }
    double longitudes = east - west;
    if (longitudes < 0)
        longitudes += 360;
    const std::optional<int> byLatitude =
        zoomFor(preview.height(), (mercator(north) - mercator(south)) / std::numbers::pi);
    const std::optional<int> byLongitude = zoomFor(preview.width(), longitudes / 360);
    if (!byLatitude && !byLongitude)
        return std::nullopt;
    // The lower level wins, since the higher one would push the other direction out of view. A
    // direction without spread sets no limit: for points on one meridian the latitude alone
    // decides. With no spread either way, as for a single result, the function has already
    // returned none.
    const int level = std::min(byLatitude.value_or(ZOOM_MAX), byLongitude.value_or(ZOOM_MAX));
    return std::min(level, ZOOM_MAX);
}

double GeocodeManyResultsPopup::initialScale(const QJsonArray& results, const QSizeF& preview)
{
    const std::optional<int> level = boundsZoomLevel(results, preview);
    // ZOOM_MAX is scale 1 and each level below it halves the scale: two levels below give 1 / 2^2
    // = 0.25. Without a level the scale is that of a selected result.
    return level ? 1 / std::exp2(ZOOM_MAX - *level) : SELECTED_SCALE;
}

QPointF GeocodeManyResultsPopup::meanPoint(const QJsonArray& results)
{
    QPointF sum;
    for (const QJsonValue result : results)
        sum += degreesOf(result);
    // The mean is taken in degrees and projected afterwards: (30, 50) and (32, 60) give (31, 55),
    // which then becomes a world point. An empty array yields the point (0, 0) and skips the
    // division by its size.
    return results.isEmpty() ? QPointF() : WebMercator::toWorld(sum / qreal(results.size()));
}

GeocodeManyResultsPopup::GeocodeManyResultsPopup(const QJsonArray& results)
    : DialogPopup(Screens::POPUP_GEOCODE_MANY_RESULTS), mResults(results)
{
    setWidth(dialogWidth());
    openDialog();
}

void GeocodeManyResultsPopup::initialize()
{
    buildCard();
    const qreal stageHeight = stageHeightOf(this);
    mTitle =
        addTitle(AppTheme::STYLE_LABEL_TITLE_BOLD, AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());

    // One size serves both the map and initialScale(), so the first zoom is worked out for the
    // area really shown.
    const QSizeF preview(width() - 2 * EDGE, stageHeight * PREVIEW_SHARE);
    mMap = new platform::MapView;
    mMap->setSize(preview.width(), preview.height());
    mMap->moveTo(meanPoint(mResults), initialScale(mResults, preview), 0);
    mMap->setTiles(MapTileSource::urlTemplate());
    mMap->setAttribution(Assets::poweredByGoogleTexture());
    mMap->setLayoutData(AnchorLayoutDataBuilder(GAP, NAN, NAN, EDGE).topAnchorDisplayObject(mTitle).build());
    addChild(mMap);

    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setVariableItemDimensions(true)
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setHorizontalPadding(EDGE)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setClipContent(true);
    mList->setHasElasticEdges(false);
    // Caps the list at a share of the stage height, so that many results do not stretch the card
    // without limit.
    mList->setMaxHeight(stageHeight * MAX_LIST_SHARE);
    mList->setItemRendererFactory([] { return new GeocodeManyResultsPopupRenderer; });
    mList->setLayoutData(AnchorLayoutDataBuilder(GAP, 0, NAN, 0).topAnchorDisplayObject(mMap).build());
    mList->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { updateMarkers(); });
    addChild(mList);

    mButtons = addButtons(mList, GAP);
    mButtons->addEventListener(platform::Event::TRIGGERED, this, &GeocodeManyResultsPopup::buttonTriggered);

    setBuilt();
    commitData();
}

// Uses the title, map, list and buttons directly, so it may run only after initialize() has made
// them.
void GeocodeManyResultsPopup::commitData()
{
    mTitle->setText(LocaleManager::getTranslate(QStringLiteral("popup_geocode_many_results_title")));
    QVariantList rows;
    // One row for each result, in the same order, because the selected index is later used on
    // mResults.
    for (const QJsonValue result : std::as_const(mResults))
        rows.append(QVariant(result.toObject()));
    mList->setDataProvider(std::make_shared<platform::ListCollection>(rows));
    mButtons->setDataProvider(
        {QVariantMap{
             {"label", LocaleManager::getTranslate(QStringLiteral("popup_geocode_many_results_button_no"))},
             {"operation", CUSTOM}},
         QVariantMap{{"label",
                      LocaleManager::getTranslate(QStringLiteral("popup_geocode_many_results_button_apply"))},
                     {"operation", Operations::APPLY}}});
    // Draws the markers without waiting for a CHANGE event, so they are there before the guest
    // selects a row.
    updateMarkers();
}

void GeocodeManyResultsPopup::updateMarkers()
{
    // All markers are made anew because the selected one differs by its texture; each is named by
    // its result's index.
    mMap->removeAllMarkers();
    const int selected = mList->selectedIndex();
    for (qsizetype i = 0; i < mResults.size(); ++i)
        mMap->addMarker(QString::number(i), WebMercator::toWorld(degreesOf(mResults.at(i))),
                        i == selected ? Assets::googleMarkSelectedTexture : Assets::googleMarkTexture,
                        QVariant(mResults.at(i).toObject()));
    // Without a selection the map is centred on the mean and its scale is left alone.
    if (selected < 0) {
        mMap->setCenter(meanPoint(mResults));
        return;
    }
    mMap->setCenter(WebMercator::toWorld(degreesOf(mResults.at(selected))));
    mMap->animateScale(SELECTED_SCALE, SELECTION_FLIGHT_SECONDS);
}

void GeocodeManyResultsPopup::buttonTriggered(platform::Event& event)
{
    if (isClosing())
        return;
    // The refusal needs no selected row, so it is handled before the selection is checked.
    if (event.data().toMap().value(QStringLiteral("operation")).toString() == CUSTOM) {
        reportChoice(QJsonValue(CUSTOM));
        return;
    }
    const int selected = mList->selectedIndex();
    // No selection is -1; the upper bound keeps the index within mResults. The dialog stays open
    // after the toast.
    if (selected < 0 || selected >= mResults.size()) {
        new common::Toast(QStringLiteral("toast_popup_geocode_many_results_not_selected"));
        return;
    }
    reportChoice(mResults.at(selected));
}

void GeocodeManyResultsPopup::reportChoice(const QJsonValue& item)
{
    // Both outcomes go out as APPLY, so a listener tells them apart by the item: the CUSTOM text
    // for a refusal, the result's object for a choice. The event is sent before closing starts.
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{"operation", Operations::APPLY},
                                  {"screen", Screens::POPUP_GEOCODE_MANY_RESULTS},
                                  {"item", item.toVariant()}});
    hide();
}

} // namespace app

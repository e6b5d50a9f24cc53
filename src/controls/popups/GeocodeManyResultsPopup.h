#pragma once

#include "controls/popups/DialogPopup.h"

#include <QJsonArray>
#include <QPointF>

namespace platform {
class ButtonGroup;
class Event;
class Label;
class List;
class MapView;
} // namespace platform

namespace app {

// The choice among the places the server found for a typed delivery address
// ("geocodeManyResultsPopup"): a map preview with a marker per result over the list of their
// addresses, and two buttons. The first reports {operation "APPLY", item "custom"} (none is
// right), the second the selected result as the item ({formatted_address, location {lat,
// lng}}); without a selection a toast asks for one. Either hides the pop-up, which then
// reports "DESTROY", as the back key does alone.
//
// The preview opens on the mean point at the scale the results' spread calls for; a selected
// result gets the selected marker and the map flies to it at SELECTED_SCALE. Marker taps do
// nothing.
class GeocodeManyResultsPopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;
    static constexpr qreal GAP = 16;
    static constexpr int ZOOM_MAX = 21;
    static constexpr double SELECTED_SCALE = 1.0 / 8;
    static constexpr double SELECTION_FLIGHT_SECONDS = 1;
    // Of the stage's height: the preview's height, and the most the list takes.
    static constexpr qreal PREVIEW_SHARE = 0.25;
    static constexpr qreal MAX_LIST_SHARE = 0.4;
    inline static const QString CUSTOM = QStringLiteral("custom");

    explicit GeocodeManyResultsPopup(const QJsonArray& results);

    // The zoom level at which the results' bounds fill the preview: per axis the level whose
    // 256-pixel tiles fit the spread, rounded; an axis without spread sets no bound, and the
    // smaller bound holds, at most ZOOM_MAX. None when no axis has a spread.
    static std::optional<int> boundsZoomLevel(const QJsonArray& results, const QSizeF& preview);
    // The preview's first scale: 1 / 2^(ZOOM_MAX - level), or SELECTED_SCALE for results on one spot.
    static double initialScale(const QJsonArray& results, const QSizeF& preview);
    // The mean latitude and longitude of the results, in world units.
    static QPointF meanPoint(const QJsonArray& results);

    platform::Label* titleLabel() const { return mTitle; }
    platform::MapView* map() const { return mMap; }
    platform::List* list() const { return mList; }
    platform::ButtonGroup* buttons() const { return mButtons; }

protected:
    void initialize() override;

private:
    void commitData();
    void updateMarkers();
    void buttonTriggered(platform::Event& event);
    void reportChoice(const QJsonValue& item);

    QJsonArray mResults;
    platform::Label* mTitle = nullptr;
    platform::MapView* mMap = nullptr;
    platform::List* mList = nullptr;
    platform::ButtonGroup* mButtons = nullptr;
};

} // namespace app

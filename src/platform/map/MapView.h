#pragma once

#include "platform/engine/AnimationHandle.h"
#include "platform/engine/DisplayObject.h"
#include "platform/engine/Texture.h"
#include "platform/map/TileLayer.h"

#include <QHash>
#include <QPointF>
#include <QPointer>

namespace platform {

class Image;
class MapMarker;
class TouchEvent;
class WheelEvent;

// A map of the Web-Mercator world (WebMercator): a clipped view of its box showing the world
// around a centre (world units) at a scale (points per world unit, within MIN_SCALE and
// MAX_SCALE), over a neutral background, with an optional tile layer, markers above it and an
// attribution picture at the bottom left that takes no touches. One finger pans, two pinch,
// and the mouse wheel zooms about the pointer; any of them stops a running flight. Pan, zoom
// and markers never wait on tiles. The map does not rotate.
//
// A tap on a marker that was not a drag sends MARKER_TRIGGERED with the marker's id.
class MapView : public DisplayObject
{
    Q_OBJECT
    Q_PROPERTY(qreal flightProgress READ flightProgress WRITE setFlightProgress)
public:
    static const QString MARKER_TRIGGERED;
    static constexpr double MIN_SCALE = 1.0 / 131072; // 2^-17
    static constexpr double MAX_SCALE = 1;
    static constexpr QRgb BACKGROUND = TileLayer::BACKGROUND;
    // Points a finger moves before a touch becomes a pan (and no marker tap).
    static constexpr qreal PAN_START_DISTANCE = 8;
    // One wheel notch (60 points of scrolling) zooms by half a level.
    static constexpr qreal WHEEL_POINTS_PER_LEVEL = 120;
    static constexpr qreal ATTRIBUTION_MARGIN = 4;

    MapView();

    double scale() const { return mScale; }
    void setScale(double scale);
    QPointF center() const { return mCenter; }
    void setCenter(const QPointF& world);
    // The part of the world in the map's box, in world units.
    QRectF visibleArea() const;
    QPointF toLocal(const QPointF& world) const;
    QPointF toWorld(const QPointF& local) const;

    // Flies to the centre and scale over the time; 0 jumps at once. A new flight, like a touch
    // or the wheel, ends the running one where it is.
    void moveTo(const QPointF& world, double scale, double seconds);
    // A flight that changes the scale only.
    void animateScale(double scale, double seconds);
    bool isFlying() const { return mFlight.isActive(); }
    void stopFlight() { mFlight.cancel(); }

    // The road map from the URL template (see TileLayer); replaces an earlier one.
    TileLayer* setTiles(const QString& urlTemplate);
    TileLayer* tileLayer() const { return mTiles; }

    // A marker made under an id that exists replaces that one.
    MapMarker* addMarker(const QString& id, const QPointF& world, const Texture& picture,
                         const QVariant& data = {});
    MapMarker* marker(const QString& id) const { return mMarkers.value(id); }
    bool moveMarker(const QString& id, const QPointF& world);
    void removeMarker(const QString& id);
    void removeAllMarkers();
    QList<MapMarker*> markers() const;

    // The attribution's picture; it stays bottomInset points above the map's bottom edge.
    void setAttribution(const Texture& picture, qreal bottomInset = 0);
    Image* attribution() const { return mAttribution; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    bool hitsOwnArea() const override { return true; }
    void resized() override;

private:
    struct Finger
    {
        QPointF position;
        bool panning = false;
    };

    qreal flightProgress() const { return mFlightProgress; }
    void setFlightProgress(qreal progress);
    void setView(const QPointF& center, double scale);
    void viewChanged();
    void place(MapMarker* marker) const;
    void placeAttribution();
    void touchHandler(TouchEvent& event);
    void pinch();
    void wheelHandler(WheelEvent& event);
    // Keeps the world point under the local point while the scale changes.
    void zoomAbout(const QPointF& local, const QPointF& world, double scale);

    QPointF mCenter;
    double mScale = 1;
    TileLayer* mTiles = nullptr;
    DisplayObject* mMarkerLayer;
    QHash<QString, MapMarker*> mMarkers;
    Image* mAttribution = nullptr;
    qreal mAttributionInset = 0;

    AnimationHandle mFlight;
    qreal mFlightProgress = 0;
    QPointF mFlightFromCenter, mFlightToCenter;
    double mFlightFromExponent = 0;
    double mFlightToScale = 1;

    QHash<int, Finger> mFingers;
    // The pinch's start: finger distance, scale, and the world point under the fingers' middle.
    qreal mPinchDistance = 0;
    double mPinchScale = 1;
    QPointF mPinchWorld;
};

} // namespace platform

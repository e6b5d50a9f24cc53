/*
 * Turns touches, wheel turns, flights and direct calls into one centre and scale, and keeps
 * markers and tiles in step with them. All of these pass through setView, which clamps, ignores a
 * view equal to the current one and otherwise calls viewChanged to place the markers and hand the
 * tile layer its new area. Touch and wheel stop a running flight first, since both would write the
 * same view. Each marker is in mMarkers for lookup by id and in mMarkerLayer for display, so the
 * two must change together.
 */
#include "platform/map/MapView.h"

#include "platform/engine/Image.h"
#include "platform/engine/TouchEvent.h"
#include "platform/engine/Tween.h"
#include "platform/engine/WheelEvent.h"
#include "platform/map/MapMarker.h"
#include "platform/map/TileLayer.h"
#include "platform/map/WebMercator.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

const QString MapView::MARKER_TRIGGERED = QStringLiteral("markerTriggered");

namespace {

double clampScale(double scale)
{
    return std::clamp(scale, MapView::MIN_SCALE, MapView::MAX_SCALE);
}

QPointF clampToWorld(const QPointF& world)
{
    return {std::clamp(world.x(), 0.0, WebMercator::WORLD_SIZE),
            std::clamp(world.y(), 0.0, WebMercator::WORLD_SIZE)};
}

} // namespace

MapView::MapView() : mCenter(WebMercator::WORLD_SIZE / 2, WebMercator::WORLD_SIZE / 2)
{
    setClipsChildren(true);
    setFlag(ItemHasNoContents, false);
    mMarkerLayer = new DisplayObject;
    addChild(mMarkerLayer);
    addEventListener(Event::TOUCH, this, &MapView::touchHandler);
    addEventListener(Event::WHEEL, this, &MapView::wheelHandler);
}

void MapView::setScale(double scale)
{
    setView(mCenter, scale);
}

void MapView::setCenter(const QPointF& world)
{
    setView(world, mScale);
}

QRectF MapView::visibleArea() const
{
    const QSizeF size(width() / mScale, height() / mScale);
    return {mCenter - QPointF(size.width() / 2, size.height() / 2), size};
}

QPointF MapView::toLocal(const QPointF& world) const
{
    return (world - mCenter) * mScale + QPointF(width() / 2, height() / 2);
}

QPointF MapView::toWorld(const QPointF& local) const
{
    return (local - QPointF(width() / 2, height() / 2)) / mScale + mCenter;
}

void MapView::moveTo(const QPointF& world, double scale, double seconds)
{
    // Comes before the jump too, or the next step of an old flight would overwrite the new view.
    mFlight.cancel();
    if (seconds <= 0) {
        setView(world, scale);
        return;
    }
    mFlightFromCenter = mCenter;
    // Clamped up front, so the flight eases to a point the view can reach instead of sticking at
    // the edge early.
    mFlightToCenter = clampToWorld(world);
    // The flight runs evenly in powers of two: from scale 1/4 to 1 the exponent goes from -2 to 0,
    // and halfway it is -1, scale 1/2, where a straight blend would give 0.625.
    mFlightFromExponent = std::log2(mScale);
    mFlightToScale = clampScale(scale);
    mFlightProgress = 0;
    mFlight = Tween::to(this, seconds, {{"flightProgress", 1}}, {.easing = QEasingCurve::InOutQuad});
}

void MapView::animateScale(double scale, double seconds)
{
    moveTo(mCenter, scale, seconds);
}

void MapView::setFlightProgress(qreal progress)
{
    mFlightProgress = progress;
    if (progress >= 1) {
        // Uses the stored targets, as a trip through log2 and exp2 could miss the scale by a
        // rounding error.
        setView(mFlightToCenter, mFlightToScale);
        return;
    }
    const double exponent =
        mFlightFromExponent + (std::log2(mFlightToScale) - mFlightFromExponent) * progress;
    setView(mFlightFromCenter + (mFlightToCenter - mFlightFromCenter) * progress, std::exp2(exponent));
}

void MapView::setView(const QPointF& center, double scale)
{
    const QPointF clampedCenter = clampToWorld(center);
    const double clampedScale = clampScale(scale);
    if (clampedCenter == mCenter && clampedScale == mScale)
        return;
    mCenter = clampedCenter;
    mScale = clampedScale;
    viewChanged();
}

void MapView::viewChanged()
{
    for (MapMarker* marker : std::as_const(mMarkers))
        place(marker);
    if (mTiles)
        mTiles->setView(visibleArea(), mScale);
}

void MapView::resized()
{
    if (mTiles)
        mTiles->setSize(width(), height());
    placeAttribution();
    // setView would return early here, as centre and scale are the same, yet the new box size
    // shifts all local positions and the visible area.
    viewChanged();
}

TileLayer* MapView::setTiles(const QString& urlTemplate)
{
    if (mTiles)
        removeRawChild(mTiles, true);
    mTiles = new TileLayer(urlTemplate);
    mTiles->setSize(width(), height());
    // Index 0 puts the tiles below the marker layer, which the constructor added before them.
    addRawChildAt(mTiles, 0);
    mTiles->setView(visibleArea(), mScale);
    return mTiles;
}

MapMarker* MapView::addMarker(const QString& id, const QPointF& world, const Texture& picture,
                              const QVariant& data)
{
    // Otherwise the insert below would overwrite the old pointer and leave its marker on the
    // layer, out of reach by id.
    removeMarker(id);
    auto* marker = new MapMarker(id, world, picture, data);
    marker->addEventListener(Event::TRIGGERED, this,
                             [this, id](Event&) { dispatchEventWith(MARKER_TRIGGERED, false, id); });
    mMarkerLayer->addChild(marker);
    mMarkers.insert(id, marker);
    place(marker);
    return marker;
}

bool MapView::moveMarker(const QString& id, const QPointF& world)
{
    MapMarker* found = marker(id);
    if (!found)
        return false;
    found->mPosition = world;
    place(found);
    return true;
}

void MapView::removeMarker(const QString& id)
{
    if (MapMarker* found = mMarkers.take(id))
        mMarkerLayer->removeChild(found, true);
}

void MapView::removeAllMarkers()
{
    mMarkers.clear();
    mMarkerLayer->removeChildren(true);
}

QList<MapMarker*> MapView::markers() const
{
    // Read from the layer, since the hash has no order; the cast holds because only addMarker puts
    // children there.
    QList<MapMarker*> all;
    for (int i = 0; i < mMarkerLayer->numChildren(); ++i)
        all.append(static_cast<MapMarker*>(mMarkerLayer->childAt(i)));
    return all;
}

void MapView::place(MapMarker* marker) const
{
    marker->setPos(toLocal(marker->mPosition) - QPointF(marker->width() / 2, marker->height() / 2));
}

void MapView::setAttribution(const Texture& picture, qreal bottomInset)
{
    if (!mAttribution) {
        mAttribution = new Image;
        mAttribution->setTouchable(false);
        addChild(mAttribution);
    }
    mAttribution->setTexture(picture);
    mAttributionInset = bottomInset;
    placeAttribution();
}

void MapView::placeAttribution()
{
    if (mAttribution)
        mAttribution->setPos(ATTRIBUTION_MARGIN,
                             height() - mAttributionInset - ATTRIBUTION_MARGIN - mAttribution->height());
}

void MapView::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    // The tile layer draws the background where it has no tiles.
    if (!mTiles)
        painter->fillRect(boundingRect(), QColor(BACKGROUND));
}

void MapView::touchHandler(TouchEvent& event)
{
    DisplayObject* claimer = event.claimedBy();
    if (claimer && claimer != this) {
        mFingers.remove(event.id());
        return;
    }
    const QPointF local = event.location(this);
    switch (event.phase()) {
    case TouchPhase::Began:
        // A third finger is never stored, so its later moves find no entry and do nothing.
        if (mFingers.size() >= 2)
            return;
        stopFlight();
        mFingers.insert(event.id(), Finger{local});
        if (mFingers.size() == 2) {
            const QList<Finger> both = mFingers.values();
            // At least 1, because pinch() divides by it and both fingers may be at one point.
            mPinchDistance = std::max<qreal>(1, QLineF(both[0].position, both[1].position).length());
            mPinchScale = mScale;
            mPinchWorld = toWorld((both[0].position + both[1].position) / 2);
        }
        break;
    case TouchPhase::Moved: {
        auto finger = mFingers.find(event.id());
        if (finger == mFingers.end())
            return;
        QPointF previous = std::exchange(finger->position, local);
        if (mFingers.size() == 2) {
            // A finger left after the pinch pans on at once.
            for (Finger& each : mFingers)
                each.panning = true;
            event.claim(this);
            pinch();
            return;
        }
        if (!finger->panning) {
            if (QLineF(event.touch().startPosition, event.touch().position).length() <= PAN_START_DISTANCE)
                return;
            // From here on the world under the finger stays under it, from where it went down.
            finger->panning = true;
            event.claim(this);
            previous = mapFromScene(event.touch().startPosition);
        }
        // The centre moves against the finger: 10 points to the right at scale 0.5 take it 20
        // units to the left.
        setView(mCenter - (local - previous) / mScale, mScale);
        break;
    }
    case TouchPhase::Ended:
        mFingers.remove(event.id());
        break;
    }
}

void MapView::pinch()
{
    // The order of values() is arbitrary, but distance and midpoint are the same either way. The
    // scale is worked out from the pinch's start, so errors do not add up: going from 100 to 200
    // points apart doubles mPinchScale.
    const QList<Finger> both = mFingers.values();
    const qreal distance = std::max<qreal>(1, QLineF(both[0].position, both[1].position).length());
    zoomAbout((both[0].position + both[1].position) / 2, mPinchWorld,
              mPinchScale * distance / mPinchDistance);
}

void MapView::wheelHandler(WheelEvent& event)
{
    stopFlight();
    const QPointF local = event.location(this);
    // A vertical distance of -120 doubles the scale and 120 halves it.
    zoomAbout(local, toWorld(local), mScale * std::exp2(-event.distance().y() / WHEEL_POINTS_PER_LEVEL));
}

void MapView::zoomAbout(const QPointF& local, const QPointF& world, double scale)
{
    // Clamped before the centre is worked out; an offset for a scale that setView then cuts would
    // make the map slide at the zoom limits.
    const double clamped = clampScale(scale);
    setView(world - (local - QPointF(width() / 2, height() / 2)) / clamped, clamped);
}

} // namespace platform

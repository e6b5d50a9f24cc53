/*
 * Turns the fixes of a Qt position source into JSON records and hands them out through two
 * signals. requestLastKnown() wants a single answer and startUpdates() a stream, yet both draw on
 * the same source, so onPosition() goes by mAwaitingLastKnown and mUpdating to choose the signal.
 * The two factory functions supply the source: the system's own or a replayed file.
 */
#include "platform/device/LocationService.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>
#include <QTimer>

#include <cmath>

namespace platform {

namespace {

// NaN is Qt's mark for an unknown number; a fix without height thus gets a null altitude.
QJsonValue number(double value)
{
    return std::isnan(value) ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

QJsonValue attribute(const QGeoPositionInfo& info, QGeoPositionInfo::Attribute which)
{
    return info.hasAttribute(which) ? number(info.attribute(which)) : QJsonValue(QJsonValue::Null);
}

} // namespace

LocationService::LocationService(std::unique_ptr<QGeoPositionInfoSource> source, const QString& provider,
                                 int lastKnownWaitMs, QObject* parent)
    : QObject(parent), mSource(std::move(source)), mProvider(provider), mLastKnownWaitMs(lastKnownWaitMs)
{
    // The source must not be null; both factory functions return before this point when they have
    // none.
    mSource->setPreferredPositioningMethods(QGeoPositionInfoSource::SatellitePositioningMethods);
    connect(mSource.get(), &QGeoPositionInfoSource::positionUpdated, this, &LocationService::onPosition);
    connect(mSource.get(), &QGeoPositionInfoSource::errorOccurred, this, &LocationService::onError);
}

LocationService::~LocationService() = default;

std::unique_ptr<LocationService> LocationService::createDefault()
{
    std::unique_ptr<QGeoPositionInfoSource> source(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!source)
        return nullptr;
    // Read before the move, which leaves the local pointer empty.
    const QString provider = source->sourceName();
    return std::make_unique<LocationService>(std::move(source), provider);
}

std::unique_ptr<LocationService> LocationService::createSimulation(const QString& nmeaFile,
                                                                   int lastKnownWaitMs)
{
    auto file = std::make_unique<QFile>(nmeaFile);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    auto source = std::make_unique<QNmeaPositionInfoSource>(QNmeaPositionInfoSource::SimulationMode);
    // setDevice() does not take ownership, so the file becomes the source's child and is deleted
    // with it.
    file->setParent(source.get());
    source->setDevice(file.release());
    return std::make_unique<LocationService>(std::move(source), QStringLiteral("nmea"), lastKnownWaitMs);
}

void LocationService::requestLastKnown()
{
    // Always answered on the loop, as a phone's service answers: some sources would
    // answer during the call.
    QTimer::singleShot(0, this, [this] {
        const QGeoPositionInfo last = mSource->lastKnownPosition();
        if (last.isValid()) {
            emit lastKnownAnswered(record(last));
            return;
        }
        // Set before the request, because a source may report an error during the call, and
        // onError() would then leave the question unanswered.
        mAwaitingLastKnown = true;
        mSource->requestUpdate(mLastKnownWaitMs);
    });
}

void LocationService::startUpdates(int intervalMs)
{
    // Set first as well, so that a fix reported during startUpdates() is not dropped.
    mUpdating = true;
    mSource->setUpdateInterval(intervalMs);
    mSource->startUpdates();
}

void LocationService::stopUpdates()
{
    // A fix that still comes in is now dropped, unless requestLastKnown() is waiting for one.
    mUpdating = false;
    mSource->stopUpdates();
}

void LocationService::onPosition(const QGeoPositionInfo& info)
{
    // One fix answers the waiting question or is an update, never both.
    if (mAwaitingLastKnown) {
        mAwaitingLastKnown = false;
        emit lastKnownAnswered(record(info));
    } else if (mUpdating) {
        emit positionUpdated(record(info));
    }
}

void LocationService::onError()
{
    if (mAwaitingLastKnown) {
        // Clearing the flag keeps a second error from answering the same question twice. An error
        // with no question waiting emits nothing.
        mAwaitingLastKnown = false;
        emit lastKnownAnswered({});
    }
}

QJsonObject LocationService::record(const QGeoPositionInfo& info) const
{
    const QGeoCoordinate coordinate = info.coordinate();
    // The time is stored as a double, which holds whole milliseconds exactly up to 2^53.
    return {
        {QStringLiteral("accuracy"), attribute(info, QGeoPositionInfo::HorizontalAccuracy)},
        {QStringLiteral("altitude"), number(coordinate.altitude())},
        {QStringLiteral("bearing"), attribute(info, QGeoPositionInfo::Direction)},
        {QStringLiteral("latitude"), coordinate.latitude()},
        {QStringLiteral("longitude"), coordinate.longitude()},
        {QStringLiteral("provider"), mProvider},
        {QStringLiteral("speed"), attribute(info, QGeoPositionInfo::GroundSpeed)},
        {QStringLiteral("time"), static_cast<double>(info.timestamp().toMSecsSinceEpoch())},
    };
}

} // namespace platform

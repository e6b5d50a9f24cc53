#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>

class QGeoPositionInfo;
class QGeoPositionInfoSource;

namespace platform {

// The platform's location service over a Qt position source. Positions are reported as
// {"accuracy", "altitude", "bearing", "latitude", "longitude", "provider", "speed", "time"}:
// metres, degrees, metres a second and milliseconds since 1970; a value the source does
// not know is null.
class LocationService : public QObject
{
    Q_OBJECT

public:
    // How long the last known position may wait for a first fix when the source has none.
    static constexpr int LAST_KNOWN_WAIT_MS = 10000;

    LocationService(std::unique_ptr<QGeoPositionInfoSource> source, const QString& provider,
                    int lastKnownWaitMs = LAST_KNOWN_WAIT_MS, QObject* parent = nullptr);
    ~LocationService() override;

    // Qt's default source for this system; null where there is none.
    static std::unique_ptr<LocationService> createDefault();
    // Replays a recorded NMEA file at its own pace; null when the file cannot be read.
    static std::unique_ptr<LocationService> createSimulation(const QString& nmeaFile,
                                                             int lastKnownWaitMs = LAST_KNOWN_WAIT_MS);

    // Answers once with lastKnownAnswered: the source's last position, else its first fix
    // within the wait, else (on a time-out or a failing source) an empty object.
    void requestLastKnown();

    void startUpdates(int intervalMs);
    void stopUpdates();

signals:
    void positionUpdated(const QJsonObject& position);
    void lastKnownAnswered(const QJsonObject& position);

private:
    void onPosition(const QGeoPositionInfo& info);
    void onError();
    QJsonObject record(const QGeoPositionInfo& info) const;

    std::unique_ptr<QGeoPositionInfoSource> mSource;
    QString mProvider;
    int mLastKnownWaitMs;
    bool mUpdating = false;
    bool mAwaitingLastKnown = false;
};

} // namespace platform

#pragma once

#include <QByteArrayView>
#include <QGeoPositionInfo>

#include <optional>

namespace platform {

// One sentence of a recorded NMEA file ("$GPRMC,..." with its checksum), read by Qt's NMEA
// reader. The recording comes from outside the app; read() takes only a fix with a position.
class NmeaSentence
{
public:
    NmeaSentence() = delete;

    // The sentence's fix; nothing for a sentence without one, or for a line of another form.
    static std::optional<QGeoPositionInfo> read(QByteArrayView sentence);
    // Whether any line of the recording holds a fix.
    static bool holdsAFix(const QByteArray& recording);
};

} // namespace platform

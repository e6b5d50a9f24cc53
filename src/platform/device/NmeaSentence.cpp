/*
 * Lends single lines to Qt's NMEA parser and keeps only real positions; holdsAFix() stops at the
 * first line that has one.
 */
#include "platform/device/NmeaSentence.h"

#include <QNmeaPositionInfoSource>

namespace platform {

namespace {

// Qt's reader of one sentence is a member of its position source.
class SentenceReader : public QNmeaPositionInfoSource
{
public:
    // The reader gets no device and is never started; only its parser is used.
    SentenceReader() : QNmeaPositionInfoSource(QNmeaPositionInfoSource::RealTimeMode) {}

    std::optional<QGeoPositionInfo> read(QByteArrayView sentence)
    {
        QGeoPositionInfo info;
        bool hasFix = false;
        // A sentence can parse and still carry no position, so the fix flag and the coordinate are
        // checked too.
        if (!parsePosInfoFromNmeaData(sentence.data(), int(sentence.size()), &info, &hasFix) || !hasFix ||
            !info.coordinate().isValid())
            return std::nullopt;
        return info;
    }
};

} // namespace

std::optional<QGeoPositionInfo> NmeaSentence::read(QByteArrayView sentence)
{
    return SentenceReader().read(sentence);
}

bool NmeaSentence::holdsAFix(const QByteArray& recording)
{
    SentenceReader reader;
    // Splitting at the newline leaves the carriage return of a CRLF file, which trimmed() removes.
    for (const QByteArray& line : recording.split('\n'))
        if (reader.read(line.trimmed()))
            return true;
    return false;
}

} // namespace platform

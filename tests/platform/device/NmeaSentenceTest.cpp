/*
 * Reads single NMEA sentences into positions and checks that sentences without a usable fix give
 * nothing, then asks the same of whole recordings, where one good line is enough.
 */
#include "platform/device/NmeaSentence.h"

#include <QFile>

#include <gtest/gtest.h>

using platform::NmeaSentence;

namespace {

TEST(NmeaSentenceTest, TakesOnlyAFixWithAPosition)
{
    const std::optional<QGeoPositionInfo> fix =
        NmeaSentence::read("$GPRMC,120000.00,A,5926.2200,N,02444.7180,E,0.5,45.0,010524,,,A*6B");
    ASSERT_TRUE(fix);
    // The sentence gives degrees and minutes run together: 5926.2200 is 59 degrees and 26.22
    // minutes, and 26.22 / 60 = 0.437. Likewise 02444.7180 is 24 + 44.718 / 60 = 24.7453.
    EXPECT_NEAR(fix->coordinate().latitude(), 59.437, 1e-6);
    EXPECT_NEAR(fix->coordinate().longitude(), 24.7453, 1e-6);

    const QByteArray refused[] = {
        "",
        "hello",
        "$GPRMC,120000.00,V,,,,,,,010524,,,N*7C",                             // no fix
        "$GPRMC,120000.00,A,5926.2200,N,02444.7180,E,0.5,45.0,010524,,,A*00", // wrong checksum
        "$GPRMC,120000.00,A,5926.2200,N",
        "$GPRMC,,,,,,,,,,,,*",
        QByteArray(200, ','),
    };
    for (const QByteArray& sentence : refused)
        EXPECT_EQ(NmeaSentence::read(sentence), std::nullopt) << sentence.toStdString();
}

TEST(NmeaSentenceTest, ARecordingHoldsAFixWhenAnyLineDoes)
{
    QFile walk(OVL_FIXTURES_DIR "/device/walk.nmea");
    ASSERT_TRUE(walk.open(QIODevice::ReadOnly));
    EXPECT_TRUE(NmeaSentence::holdsAFix(walk.readAll()));
    // Neither the plain text nor the sentence marked V counts as a fix.
    EXPECT_FALSE(NmeaSentence::holdsAFix("not a recording\n$GPRMC,120000.00,V,,,,,,,010524,,,N*7C\n"));
    EXPECT_FALSE(NmeaSentence::holdsAFix(""));
}

} // namespace

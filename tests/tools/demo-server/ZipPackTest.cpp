#include "ZipPack.h"

#include <QTest>

#include <gtest/gtest.h>

using demo::ZipPack;

// Tests compare a fetched archive with one made again from the same folder later on.
TEST(ZipPack, TheSameEntriesGiveTheSameBytesAlsoWhenTheClockHasMoved)
{
    const QList<ZipPack::Entry> entries = {{"menu.json", "{\"products\":[]}"}, {"pictures/a.txt", "a"}};
    const QByteArray first = ZipPack::entries(entries);
    ASSERT_FALSE(first.isEmpty());
    QTest::qWait(2100); // zip times count in steps of two seconds
    EXPECT_EQ(ZipPack::entries(entries), first);
}

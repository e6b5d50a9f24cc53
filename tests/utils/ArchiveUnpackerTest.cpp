/*
 * Checks that ArchiveUnpacker reads one named entry from a zip held in memory and gives a null
 * byte array when it cannot.
 */
#include "utils/ArchiveUnpacker.h"

#include "ZipPack.h"

#include <QFile>

#include <gtest/gtest.h>

using app::ArchiveUnpacker;

namespace {

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(OVL_FIXTURES_DIR "/archives/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ArchiveUnpacker, AnEntryIsReadFromTheArchiveInMemoryWhenItIsThereWhole)
{
    const QByteArray picture(300000, 'p');
    // The archive is built in memory, so the expected bytes are known exactly.
    const QByteArray archive = demo::ZipPack::entries({{"theme.json", "{}"}, {"atlas.png", picture}});
    struct Row
    {
        const char* name;
        QByteArray archive;
        QString entry;
        QByteArray expected;
    };
    // A zip keeps its directory at the end, so cutting the archive in half loses it. The two bomb
    // rows show that an oversized entry is refused without blocking a small one in the same
    // archive.
    const Row rows[] = {
        {"an entry", archive, "atlas.png", picture},
        {"another entry", archive, "theme.json", "{}"},
        {"a name it does not hold", archive, "background.jpg", QByteArray()},
        {"cut short", archive.left(archive.size() / 2), "atlas.png", QByteArray()},
        {"not a zip", fixture("not-a-zip.zip"), "rc_menu.json", QByteArray()},
        {"an entry of 210 MB", fixture("bomb.zip"), "zeros.bin", QByteArray()},
        {"the bomb's small entry", fixture("bomb.zip"), "rc_menu.json",
         R"({"version": 3, "jsonVersion": 2})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray entry = ArchiveUnpacker::entry(row.archive, row.entry);
        // A null and an empty QByteArray compare equal, so a refused entry needs this separate
        // check.
        EXPECT_EQ(entry.isNull(), row.expected.isNull());
        EXPECT_EQ(entry, row.expected);
    }
}

} // namespace

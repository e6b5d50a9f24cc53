/*
 * Reads the key fixture into lists by section, skipping blank lines and those starting with #.
 */
#include "support/BuiltInKeys.h"

#include <QFile>

#include <gtest/gtest.h>

namespace testkit {

BuiltInKeys readBuiltInKeys()
{
    QFile file(OVL_FIXTURES_DIR "/theme/built-in-keys.txt");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    BuiltInKeys keys;
    QString section;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // Drops both brackets: "[screen]" has 8 characters, and mid(1, 6) leaves "screen".
            section = line.mid(1, line.size() - 2);
            continue;
        }
        QStringList words = line.split(' ', Qt::SkipEmptyParts);
        // The first word is the key, the rest its locales.
        const QString key = words.takeFirst();
        keys[section].append({key, words});
    }
    return keys;
}

} // namespace testkit

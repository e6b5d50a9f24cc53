#include "common/utils/AppVersion.h"

#include <QStringList>

namespace common {

int AppVersion::compare(const QString& version1, const QString& version2)
{
    const QStringList parts1 = version1.split(u'.');
    const QStringList parts2 = version2.split(u'.');
    const qsizetype count = qMax(parts1.size(), parts2.size());
    for (qsizetype i = 0; i < count; ++i) {
        // toInt gives 0 for a part that is not a number.
        const qint32 part1 = parts1.value(i).toInt();
        const qint32 part2 = parts2.value(i).toInt();
        if (part1 != part2)
            return part1 < part2 ? -1 : 1;
    }
    return 0;
}

} // namespace common

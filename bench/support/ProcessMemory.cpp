/*
 * Picks one labelled line out of the kernel's status text and turns its kB figure into MiB:
 * "VmRSS: 20480 kB" gives 20. A field that is not found gives 0, like a file that cannot be
 * opened.
 */
#include "support/ProcessMemory.h"

#include <QByteArray>
#include <QFile>

namespace bench {

namespace {

double statusMiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

} // namespace

double residentMiB()
{
    return statusMiB("VmRSS:");
}

double peakMiB()
{
    return statusMiB("VmHWM:");
}

// Where the file cannot be opened for writing, nothing happens and peakMiB() still includes
// earlier peaks.
void restartPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5"); // the kernel sets the high-water mark to the present size
}

} // namespace bench

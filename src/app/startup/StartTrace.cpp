/*
 * Collects timed step names in one process-wide list and writes them out on request. writeTo
 * leaves the list as it is; reset empties it. The list has no lock, so the calls must not overlap
 * between threads.
 */
#include "app/startup/StartTrace.h"

#include <QFile>
#include <QList>
#include <QPair>

#include <chrono>

namespace app {

namespace {

using Mark = QPair<qint64, QString>;

QList<Mark>& marks()
{
    // Made at the first call, so a mark set during static initialisation works too.
    static QList<Mark> list;
    return list;
}

} // namespace

void StartTrace::mark(const QString& step)
{
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    marks().append({std::chrono::duration_cast<std::chrono::nanoseconds>(sinceBoot).count(), step});
}

bool StartTrace::writeTo(const QString& file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const Mark& mark : marks())
        out.write(QByteArray::number(mark.first) + ' ' + mark.second.toUtf8() + '\n');
    return out.error() == QFile::NoError;
}

void StartTrace::reset()
{
    marks().clear();
}

} // namespace app

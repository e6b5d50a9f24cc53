/*
 * Keeps the calls in arrival order and hands out filtered copies of them.
 */
#include "RequestLog.h"

namespace demo {

QStringList RequestLog::calls() const
{
    QStringList calls;
    for (const LoggedRequest& entry : mEntries)
        calls.append(entry.service + "/" + entry.method);
    return calls;
}

QList<LoggedRequest> RequestLog::of(const QString& service, const QString& method) const
{
    QList<LoggedRequest> found;
    for (const LoggedRequest& entry : mEntries) {
        if (entry.service == service && entry.method == method)
            found.append(entry);
    }
    return found;
}

LoggedRequest& RequestLog::append(LoggedRequest entry)
{
    // The returned reference lets the caller complete the stored entry, but only until the next
    // append or clear.
    mEntries.append(std::move(entry));
    return mEntries.last();
}

} // namespace demo

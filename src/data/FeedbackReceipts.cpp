/*
 * Holds the awaited uids in one process-wide set; take removes the uid, so a second take returns
 * false unless expect ran again.
 */
#include "data/FeedbackReceipts.h"

namespace app {

QSet<QString>& FeedbackReceipts::uids()
{
    static QSet<QString> waiting;
    return waiting;
}

void FeedbackReceipts::expect(const QString& uid)
{
    uids().insert(uid);
}

bool FeedbackReceipts::take(const QString& uid)
{
    return uids().remove(uid);
}

void FeedbackReceipts::reset()
{
    uids().clear();
}

} // namespace app

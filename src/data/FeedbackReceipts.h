#pragma once

#include <QSet>
#include <QString>

namespace app {

// The messages of the feedback screen that still wait for their answer, by request uid. The
// screen has gone by the time the answer comes, so the shell thanks the guest on "fb_100" and
// says that the message failed on any other outcome.
class FeedbackReceipts
{
public:
    FeedbackReceipts() = delete;

    static void expect(const QString& uid);
    // Whether the uid was expected; it is forgotten.
    static bool take(const QString& uid);

    static void reset();

private:
    static QSet<QString>& uids();
};

} // namespace app

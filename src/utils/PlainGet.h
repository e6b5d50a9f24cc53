#pragma once

#include <QUrl>

namespace app {

// A plain GET whose answer nobody reads, sent in the background on a network access of the
// app's own, so that it goes on after whoever sent it has gone. Only http and https go.
class PlainGet
{
public:
    PlainGet() = delete;

    static void send(const QUrl& address);
};

} // namespace app

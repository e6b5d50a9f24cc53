#pragma once

#include <QUrl>

#include <functional>

namespace platform {

// The system's facility for opening an address outside the app (browser, store, dialler,
// mail). Tests put their own opener in its place, so that nothing leaves the test.
class LinkOpener
{
public:
    using Opener = std::function<bool(const QUrl& address)>;

    LinkOpener() = delete;

    static bool open(const QUrl& address);

    static void setOpener(Opener opener);
    // The system's opener again.
    static void reset();
};

} // namespace platform

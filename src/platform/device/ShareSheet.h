#pragma once

#include <QString>

#include <functional>

namespace platform {

// The device's share sheet: one text handed to whatever the guest picks to share it with. The
// app learns nothing back; a failure is the sheet's own business. Only a phone shares: under the
// desktop profile nothing happens; under a phone profile the desktop stand-in shows the text with
// a button that copies it to the clipboard.
class ShareSheet
{
public:
    using Sink = std::function<void(const QString& text)>;

    ShareSheet() = delete;

    static void share(const QString& text);

    // Where a phone's shared texts go in place of the stand-in (tests record them).
    static void setSink(Sink sink);
    // The stand-in again.
    static void reset();
};

} // namespace platform

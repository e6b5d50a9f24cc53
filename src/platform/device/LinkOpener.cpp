/*
 * Passes an address to the replacement opener if one is set, else to the desktop's; the
 * replacement is shared by the whole process until setOpener() or reset() changes it.
 */
#include "platform/device/LinkOpener.h"

#include <QDesktopServices>

namespace platform {

namespace {

LinkOpener::Opener& opener()
{
    static LinkOpener::Opener current;
    return current;
}

} // namespace

bool LinkOpener::open(const QUrl& address)
{
    if (opener())
        return opener()(address);
    return QDesktopServices::openUrl(address);
}

void LinkOpener::setOpener(Opener replacement)
{
    opener() = std::move(replacement);
}

void LinkOpener::reset()
{
    opener() = nullptr;
}

} // namespace platform

/*
 * Plays a tone of fixed pitch and length on a player that is made once and then kept.
 */
#include "platform/device/ScanBeep.h"

#include "platform/device/MediaModule.h"
#include "platform/device/MediaModuleLoader.h"

namespace platform {

ScanBeep::ScanBeep(QObject* parent) : QObject(parent) {}

ScanBeep::~ScanBeep() = default;

void ScanBeep::play()
{
    if (!mPlayer) {
        MediaModule* scanner = MediaModuleLoader::module();
        // No player is kept here, so the next call tries again.
        if (!scanner)
            return;
        mPlayer = scanner->createTonePlayer();
    }
    mPlayer->play(FREQUENCY_HZ, DURATION_MS);
}

} // namespace platform

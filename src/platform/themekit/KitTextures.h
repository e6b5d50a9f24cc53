#pragma once

#include "platform/engine/Texture.h"

namespace platform {

class TextureAtlas;

// The atlas regions that the kit's styles and ripples draw. A region missing from the atlas
// leaves its texture null, and whatever would show it shows nothing.
struct KitTextures
{
    Texture rippleBase;      // "radial-effect"
    Texture rippleLight;     // "radial-effect-light"
    Texture rippleToggleOn;  // "radial-effect-toggle-on"
    Texture rippleToggleOff; // "radial-effect-toggle-off"
    Texture backgroundHeader;
    Texture backgroundPlain;
    Texture buttonPrimaryUp, buttonPrimaryDown, buttonPrimaryDisabled;
    Texture buttonAccentUp, buttonAccentDown, buttonAccentDisabled;
    Texture buttonPrimaryQuietDown;
    Texture buttonCallToActionPrimaryUp, buttonCallToActionPrimaryDown, buttonCallToActionPrimaryDisabled;
    Texture checkUp, checkDown, checkDisabled, checkSelectedUp, checkSelectedDown, checkSelectedDisabled;
    Texture radioUp, radioDown, radioDisabled, radioSelectedUp, radioSelectedDown, radioSelectedDisabled;
    Texture tabUp;
    Texture textInputUp, textInputFocused, textInputError;
    Texture textAreaUp, textAreaFocused, textAreaError;
    Texture spinnerBackground;       // "date-time-spinner-background"
    Texture spinnerSelectionOverlay; // "spinner-list-selection-overlay"

    static KitTextures fromAtlas(const TextureAtlas& atlas);
};

} // namespace platform

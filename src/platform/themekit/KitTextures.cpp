/*
 * Looks up, by name, the atlas regions that the kit draws and returns them as one set of textures.
 * The names are the contract with the atlas: renaming a region there without changing it here
 * still compiles, and the picture is simply absent at run time.
 */
#include "platform/themekit/KitTextures.h"

#include "platform/engine/TextureAtlas.h"

namespace platform {

KitTextures KitTextures::fromAtlas(const TextureAtlas& atlas)
{
    // Captures the atlas by reference, which is fine as the lambda is used only within this call.
    const auto region = [&atlas](const char* name) { return atlas.texture(QString::fromLatin1(name)); };
    KitTextures t;
    // Without its ripple texture a control draws no ripple, though buttons still get their pressed
    // shadow.
    t.rippleBase = region("radial-effect");
    t.rippleLight = region("radial-effect-light");
    t.rippleToggleOn = region("radial-effect-toggle-on");
    t.rippleToggleOff = region("radial-effect-toggle-off");
    t.backgroundHeader = region("background-header");
    t.backgroundPlain = region("background-plain");
    t.buttonPrimaryUp = region("button-primary-up");
    t.buttonPrimaryDown = region("button-primary-down");
    t.buttonPrimaryDisabled = region("button-primary-disabled");
    t.buttonAccentUp = region("button-accent-up");
    t.buttonAccentDown = region("button-accent-down");
    t.buttonAccentDisabled = region("button-accent-disabled");
    t.buttonPrimaryQuietDown = region("button-primary-quiet-down");
    t.buttonCallToActionPrimaryUp = region("button-call-to-action-primary-up");
    t.buttonCallToActionPrimaryDown = region("button-call-to-action-primary-down");
    t.buttonCallToActionPrimaryDisabled = region("button-call-to-action-primary-disabled");
    // A fade skin covers gaps among state pictures: a missing down icon shows the up icon, and a
    // missing selected-down icon shows the selected-up one. The two up icons are thus the ones
    // that matter most.
    t.checkUp = region("check-up-icon");
    t.checkDown = region("check-down-icon");
    t.checkDisabled = region("check-disabled-icon");
    t.checkSelectedUp = region("check-selected-up-icon");
    t.checkSelectedDown = region("check-selected-down-icon");
    t.checkSelectedDisabled = region("check-selected-disabled-icon");
    t.radioUp = region("radio-up-icon");
    t.radioDown = region("radio-down-icon");
    t.radioDisabled = region("radio-disabled-icon");
    t.radioSelectedUp = region("radio-selected-up-icon");
    t.radioSelectedDown = region("radio-selected-down-icon");
    t.radioSelectedDisabled = region("radio-selected-disabled-icon");
    t.tabUp = region("tab-up");
    t.textInputUp = region("text-input-up");
    // If the focused or error picture is missing, the field keeps its up picture in that state.
    t.textInputFocused = region("text-input-focused");
    t.textInputError = region("text-input-error");
    t.textAreaUp = region("text-area-up");
    t.textAreaFocused = region("text-area-focused");
    t.textAreaError = region("text-area-error");
    t.spinnerBackground = region("date-time-spinner-background");
    t.spinnerSelectionOverlay = region("spinner-list-selection-overlay");
    return t;
}

} // namespace platform

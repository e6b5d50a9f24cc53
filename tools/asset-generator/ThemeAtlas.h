#pragma once

class AtlasBuilder;
class Palette;

// Every region of the theme atlas "personal_atlas": the skins of the kit and of the app's
// styles, the icons and the pictures of the screens, drawn in the theme's colours. Icons that
// their users tint are drawn white, since a tint multiplies.
void drawThemeAtlas(AtlasBuilder& atlas, const Palette& palette);

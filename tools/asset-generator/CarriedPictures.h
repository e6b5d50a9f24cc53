#pragma once

#include <QString>

class Palette;

// The theme's full-screen background, "background.jpg".
bool writeBackground(const QString& dir, const Palette& palette);

// The pictures the app carries besides its theme: the busy-indicator frames "loader_00" ...
// in their own atlas "loader_atlas" (white, tinted by the indicator), the start-up splash and
// the map attribution at one pixel per point.
bool writeCarriedPictures(const QString& dir, const Palette& palette);

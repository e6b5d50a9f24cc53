#pragma once

#include <QString>

// The dish pictures of the demo server's menus (tools/demo-server/fixtures/files/pictures):
// a dish icon on a plate over a coloured table, one JPEG per dish, and the catalogue's test
// pictures of known sizes (tall 400x800, wide 200x100, upright 100x150, a tiny dot).
bool writeMenuPictures(const QString& dir);

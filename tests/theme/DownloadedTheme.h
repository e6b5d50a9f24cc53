#pragma once

#include "common/theme/ThemeLoaderModel.h"

#include <QString>

namespace testkit {

// The theme bundle of a fixture folder as the app reads a downloaded one: copied into a cache
// folder of its own and read there by the theme loader.
common::ThemeLoaderModel loadDownloadedTheme(const QString& fixtureFolder);

} // namespace testkit

#pragma once

#include "platform/themekit/BaseTheme.h"

namespace testkit {

// The kit's regions and a few icons drawn with QPainter into one atlas at scale 2, for
// tests and the control gallery; the app's own atlas comes with its theme.
platform::TextureAtlas makeTestAtlas();

// A theme of the kit over the test atlas, installed for as long as it lives. It adds a few
// named styles that show what the kit's parts allow beside its defaults.
class TestTheme : public platform::BaseTheme
{
public:
    static inline const QString QUIET_BUTTON = QStringLiteral("test-button-quiet");
    static inline const QString ICON_TOP_BUTTON = QStringLiteral("test-button-icon-top");
    static inline const QString RADIO = QStringLiteral("test-check-radio");

    static platform::KitColors testColors();

    TestTheme();

protected:
    void initializeStyleProviders() override;
};

} // namespace testkit

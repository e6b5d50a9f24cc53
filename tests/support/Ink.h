#pragma once

#include <QColor>

namespace platform {
class DisplayObject;
}

namespace testkit {

class OffscreenStage;

// The deepest ink of an object as the guest sees it: of the pixels of its box, the one farthest
// from white.
QColor inkOf(OffscreenStage& stage, const platform::DisplayObject* object);
// The largest difference of the two colours in one of red, green and blue.
int channelGap(const QColor& a, const QColor& b);

} // namespace testkit

#pragma once

#include "platform/engine/Image.h"

namespace platform {

// A rectangle of one colour: a white texture of its own, tinted. It takes touches on its whole
// box, also at alpha 0, so a clear quad serves as a veil that swallows touches.
class Quad : public Image
{
    Q_OBJECT
public:
    explicit Quad(qreal width = 1, qreal height = 1, QRgb color = 0xffffff);

    // A black quad at alpha 0: a veil that swallows touches and can be faded in.
    static Quad* veil();
};

} // namespace platform

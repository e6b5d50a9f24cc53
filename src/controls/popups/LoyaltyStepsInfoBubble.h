#pragma once

#include "platform/engine/AnimationHandle.h"
#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// The loyalty-step hint as the guest sees it: a band near the top of the stage with the
// text and the present icon. It lies on the pop-up layer, neither modal nor centred, so it
// blocks nothing but itself; it fades out 3 s after it shows and then leaves the layer.
class LoyaltyStepsInfoBubble : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal TOP = 50;
    static constexpr qreal TEXT_WIDTH = 200;
    static constexpr qreal ICON = 32;
    static constexpr double SHOWN_SECONDS = 3;
    static constexpr double FADE_SECONDS = 0.3;

    // Shows itself on the current stage's pop-up layer at once.
    explicit LoyaltyStepsInfoBubble(const QString& text);

    // Fades out, then leaves the layer.
    void hide();
    // Leaves the layer at once; nothing once gone.
    void tween_destroyHandler();

    platform::Label* textLabel() const { return mText; }

protected:
    // The text measures itself only once styled on the stage.
    void draw() override;

private:
    void placeParts();

    platform::Image* mShadow;
    platform::Image* mBand;
    platform::Label* mText;
    platform::Image* mIcon;
    platform::AnimationHandle mLife;
    bool mHiding = false;
};

} // namespace app

#pragma once

#include "common/controls/renderers/BaseListItemRenderer.h"
#include "platform/engine/AnimationHandle.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// An information block of a restaurant card: a header row with its title and an arrow over its
// text, which a tap on the header opens (the text takes its place and grows to full height in
// 0.3 s) or closes (shrinks in 0.3 s, then leaves). Data {title, text}, translation keys. It
// starts closed; a new item keeps the open flag.
class MainAboutInfoRenderer : public common::BaseListItemRenderer
{
    Q_OBJECT
public:
    static constexpr double TOGGLE_SECONDS = 0.3;
    static constexpr qreal ARROW_SIDE = 24;
    static constexpr qreal GAP = 8;

    MainAboutInfoRenderer();

    bool isOpen() const { return mOpen; }
    void toggle();
    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* textLabel() const { return mText; }
    platform::Image* arrow() const { return mArrow; }
    qreal headerHeight() const;

protected:
    void commitData() override;
    void updateChildrenLayout() override;

private:
    void applyOpen(double seconds);

    platform::Label* mTitle;
    platform::Image* mArrow;
    platform::Label* mText;
    bool mOpen = false;
    platform::AnimationHandle mTween;
};

} // namespace app

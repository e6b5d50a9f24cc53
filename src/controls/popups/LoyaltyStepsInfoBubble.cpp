/*
 * Draws the hint band, puts it on the pop-up layer and takes it away again by itself. The
 * constructor builds the parts, places them and starts a timer; the timer calls hide(), which
 * fades the bubble, and the end of the fade calls tween_destroyHandler() to remove it.
 */
#include "controls/popups/LoyaltyStepsInfoBubble.h"

#include "common/utils/Device.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Image.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

#include <algorithm>

namespace app {

namespace {
constexpr qreal PADDING = 12;
constexpr qreal GAP = 8;
constexpr qreal SHADOW_DROP = 8;
} // namespace

LoyaltyStepsInfoBubble::LoyaltyStepsInfoBubble(const QString& text)
    : mShadow(Assets::getStepsQuad()), mBand(Assets::getStepsQuad()), mText(new platform::Label),
      mIcon(new platform::Image(Assets::loyaltyStepsPresentIconTexture))
{
    // The shadow is the same quad as the band, made faint and added first so that it lies beneath.
    mShadow->setAlpha(0.3);
    addChild(mShadow);
    addChild(mBand);
    mText->setStyleName(AppTheme::STYLE_LABEL_REGULAR_CENTER);
    mText->setWordWrap(true);
    mText->setText(text);
    addChild(mText);
    mIcon->setSize(ICON, ICON);
    addChild(mIcon);
    placeParts();
    // Without a pop-up layer the bubble is not shown, but the timer still runs, and the final
    // handler disposes of it because it has no parent.
    if (platform::PopUpManager* layer = platform::PopUpManager::current())
        layer->addPopUp(this, false, false);
    mLife = platform::DelayedCall::after(this, SHOWN_SECONDS, [this] { hide(); });
}

// For a text 24 high, inner is 32 (the icon is taller), the width 12 + 200 + 8 + 32 + 12 = 264 and
// the height 56. The shadow starts at 8 and is 48 high, so it ends level with the band. An empty
// text drops its width and the gap, which leaves 56 by 56.
void LoyaltyStepsInfoBubble::placeParts()
{
    mText->setWidth(TEXT_WIDTH);
    mText->resetHeight();
    mText->validate();
    const qreal textWidth = mText->text().isEmpty() ? 0 : TEXT_WIDTH;
    const qreal inner = std::max(mText->text().isEmpty() ? 0 : mText->height(), ICON);
    const qreal width = PADDING + textWidth + (textWidth > 0 ? GAP : 0) + ICON + PADDING;
    const qreal height = PADDING + inner + PADDING;
    mBand->setSize(width, height);
    mShadow->setPos(0, SHADOW_DROP);
    mShadow->setSize(width, height - SHADOW_DROP);
    mText->setPos(PADDING, PADDING + (inner - mText->height()) / 2);
    mIcon->setPos(PADDING + textWidth + (textWidth > 0 ? GAP : 0), PADDING + (inner - ICON) / 2);
    setSize(width, height);
    setPos((common::Device::stageWidth() - width) / 2, TOP);
}

// Places the parts again on every draw, since the text's height may differ from the one measured
// in the constructor.
void LoyaltyStepsInfoBubble::draw()
{
    LayoutGroup::draw();
    placeParts();
}

void LoyaltyStepsInfoBubble::hide()
{
    // The fade starts once, whether the timer or a caller asks first.
    if (mHiding)
        return;
    mHiding = true;
    mLife.cancel();
    platform::Tween::to(this, FADE_SECONDS, {{"alpha", 0}},
                        {.onComplete = [this] { tween_destroyHandler(); }});
}

void LoyaltyStepsInfoBubble::tween_destroyHandler()
{
    mLife.cancel();
    platform::PopUpManager* layer = platform::PopUpManager::current();
    // Three cases: on the layer it is removed through the manager, with no parent it disposes of
    // itself, and under some other parent it is left alone.
    if (layer && layer->isPopUp(this))
        layer->removePopUp(this, true);
    else if (!parentObject())
        dispose();
}

} // namespace app

/*
 * Shows a section as a heading line that opens and closes a body beneath it. toggle() flips mOpen,
 * and apply() tweens the vertical scale of the body and its background together. Updates of that
 * tween mark the size invalid, so draw() measures the row again and its height follows the
 * movement. setData() replaces the texts and leaves the open state alone.
 */
#include "controls/renderers/MainLoyaltyInfoRenderer.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Quad.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

using common::LocaleManager;
using common::Loose;

namespace {
constexpr qreal ARROW_SIDE = 24;
constexpr qreal LINE_PADDING = 12;
} // namespace

MainLoyaltyInfoRenderer::MainLoyaltyInfoRenderer()
    : mHeadingLine(platform::Quad::veil()), mHeading(new platform::Label),
      mArrow(new platform::Image(Assets::arrowToBottomTexture)),
      mBodyBackground(new platform::Quad(1, 1, AppTheme::color(ColorName::gray_light))),
      mBody(new platform::Label)
{
    new platform::TapRecognizer(mHeadingLine);
    mHeadingLine->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { toggle(); });
    addChild(mHeadingLine);
    mHeading->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    mHeading->setWordWrap(true);
    // The heading and the arrow lie over the heading line, which owns the tap recognizer; being
    // untouchable, they let a tap on them reach it.
    mHeading->setTouchable(false);
    addChild(mHeading);
    mArrow->setSize(ARROW_SIDE, ARROW_SIDE);
    mArrow->setColor(AppTheme::color(ColorName::gray_middle));
    mArrow->setTouchable(false);
    addChild(mArrow);
    addChild(mBodyBackground);
    mBodyBackground->setTouchable(false);
    mBody->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mBody->setTouchable(false);
    mBody->setWordWrap(true);
    addChild(mBody);
    // A new row shows closed.
    mBodyBackground->setScaleY(0);
    mBody->setScaleY(0);
    mBody->setVisible(false);
    mBodyBackground->setVisible(false);
}

void MainLoyaltyInfoRenderer::setData(const QJsonObject& section)
{
    mSection = section;
    mHeading->setText(LocaleManager::getTranslate(Loose::toText(section.value("title"))));
    mBody->setText(LocaleManager::getTranslate(Loose::toText(section.value("text"))));
    mArrow->setTexture(mOpen ? Assets::arrowToUpTexture : Assets::arrowToBottomTexture);
    invalidate(Invalidation::Size);
}

void MainLoyaltyInfoRenderer::toggle()
{
    mOpen = !mOpen;
    apply();
}

void MainLoyaltyInfoRenderer::apply()
{
    mArrow->setTexture(mOpen ? Assets::arrowToUpTexture : Assets::arrowToBottomTexture);
    // Opening shows both parts before the tween so that their growth is seen. Closing leaves them
    // visible until onComplete, so that the shrinking is seen as well.
    if (mOpen) {
        mBody->setVisible(true);
        mBodyBackground->setVisible(true);
    }
    const auto resized = [this] { invalidate(Invalidation::Size); };
    platform::Tween::to(mBodyBackground, MOVE_SECONDS, {{"scaleY", mOpen ? 1.0 : 0.0}});
    // The background's tween has the same duration and target, so the callbacks sit on this one
    // alone and serve both. onComplete reads mOpen when it runs, not as it was when the tween
    // began.
    platform::Tween::to(mBody, MOVE_SECONDS, {{"scaleY", mOpen ? 1.0 : 0.0}},
                        {.onUpdate = resized, .onComplete = [this, resized] {
                             mBody->setVisible(mOpen);
                             mBodyBackground->setVisible(mOpen);
                             resized();
                         }});
}

void MainLoyaltyInfoRenderer::draw()
{
    // Three edges are taken off: left of the heading, between heading and arrow, and right of the
    // arrow. A row 320 wide leaves 320 - 48 - 24 = 248, so the heading spans 16 to 264 and the
    // arrow starts at 280.
    const qreal textWidth = width() - 3 * EDGE - ARROW_SIDE;
    mHeading->setWidth(textWidth);
    mHeading->validate();
    // The arrow sets the least height: a heading 20 high still gives a line of 24 + 24 = 48.
    const qreal lineHeight = std::max(mHeading->height(), ARROW_SIDE) + 2 * LINE_PADDING;
    mHeadingLine->setSize(width(), lineHeight);
    mHeading->setPos(EDGE, (lineHeight - mHeading->height()) / 2);
    mArrow->setPos(width() - EDGE - ARROW_SIDE, (lineHeight - ARROW_SIDE) / 2);

    mBody->setWidth(width() - 2 * EDGE);
    mBody->validate();
    const qreal bodyHeight = mBody->height() + 2 * LINE_PADDING;
    mBodyBackground->setPos(0, lineHeight);
    mBodyBackground->setSize(width(), bodyHeight);
    // The top padding is scaled with the text, so the body slides out from the line's lower edge.
    // For a line of 48 and a body measuring 40, bodyHeight is 64; at scale 0.5 the text sits 6
    // below the line and the row is 48 + 32 = 80 high, against 112 when fully open.
    mBody->setPos(EDGE, lineHeight + LINE_PADDING * mBody->scaleY());
    const qreal shown = mBody->isVisible() ? bodyHeight * mBody->scaleY() : 0;
    saveMeasurements(width(), lineHeight + shown);
}

} // namespace app

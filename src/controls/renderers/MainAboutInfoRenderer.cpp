/*
 * Lays out a block whose text folds away under its title. toggle() flips mOpen, and applyOpen()
 * turns that flag into the arrow's texture, the text's visibility and a tween of its vertical
 * scale. updateChildrenLayout() derives the block's height from that visibility, not from the
 * scale.
 */
#include "controls/renderers/MainAboutInfoRenderer.h"

#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

#include <algorithm>

namespace app {

MainAboutInfoRenderer::MainAboutInfoRenderer()
    : mTitle(new platform::Label), mArrow(new platform::Image(Assets::arrowToBottomTexture)),
      mText(new platform::Label)
{
    mTitle->setStyleName(AppTheme::STYLE_LABEL_TITLE_BOLD);
    mTitle->setWordWrap(true);
    addChild(mTitle);
    mArrow->setSize(ARROW_SIDE, ARROW_SIDE);
    mArrow->setColor(AppTheme::color(ColorName::gray_middle));
    addChild(mArrow);
    mText->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mText->setWordWrap(true);
    mText->setScaleY(0);
    mText->setVisible(false);
    addChild(mText);
    // The header row is the tap zone.
    auto* header = new platform::TapRecognizer(this);
    // The height is read when the zone is tested, not captured here, so the tap zone follows a
    // title that wraps onto more lines.
    header->setZone([this](const QPointF& local) { return local.y() < headerHeight(); });
    addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { toggle(); });
}

qreal MainAboutInfoRenderer::headerHeight() const
{
    return std::max(mTitle->height(), ARROW_SIDE);
}

void MainAboutInfoRenderer::commitData()
{
    const QVariantMap item = data().toMap();
    mTitle->setText(common::LocaleManager::getTranslate(item.value(QStringLiteral("title")).toString()));
    mText->setText(common::LocaleManager::getTranslate(item.value(QStringLiteral("text")).toString()));
    applyOpen(0);
}

void MainAboutInfoRenderer::toggle()
{
    mOpen = !mOpen;
    applyOpen(TOGGLE_SECONDS);
}

void MainAboutInfoRenderer::applyOpen(double seconds)
{
    // A closing tween left running would hide the text in its onComplete even after a quick
    // reopening.
    mTween.cancel();
    mArrow->setTexture(mOpen ? Assets::arrowToUpTexture : Assets::arrowToBottomTexture);
    if (mOpen) {
        mText->setVisible(true);
        // Opening asks for the layout at once, so the block claims its full height while the text
        // still grows; closing asks for it only after the text is hidden.
        invalidate(Invalidation::Layout);
        mTween = platform::Tween::to(mText, seconds, {{"scaleY", 1}});
        return;
    }
    mTween = platform::Tween::to(mText, seconds, {{"scaleY", 0}}, {.onComplete = [this] {
                                     mText->setVisible(false);
                                     invalidate(Invalidation::Layout);
                                 }});
}

void MainAboutInfoRenderer::updateChildrenLayout()
{
    const qreal width = this->width();
    mTitle->setWidth(std::max<qreal>(0, width - ARROW_SIDE - GAP));
    mTitle->validate();
    const qreal header = headerHeight();
    mTitle->setPos(0, (header - mTitle->height()) / 2);
    mArrow->setPos(width - ARROW_SIDE, (header - ARROW_SIDE) / 2);
    mText->setWidth(width);
    mText->validate();
    mText->setPos(0, header + GAP);
    // With a title 20 high and a text measuring 50, the header is max(20, 24) = 24 and the text
    // starts at 32, so the block is 82 high open and 24 closed.
    saveMeasurements(width, mText->isVisible() ? mText->y() + mText->height() : header);
}

} // namespace app

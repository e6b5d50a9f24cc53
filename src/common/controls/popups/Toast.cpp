#include "common/controls/popups/Toast.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/layouts/AnchorLayout.h"

namespace common {

namespace {
QRgb& color()
{
    static QRgb bubble = 0x333333;
    return bubble;
}
constexpr qreal HIDDEN_BOTTOM = -96;
constexpr qreal SHOWN_BOTTOM = 16;
constexpr qreal SIDE_MARGIN = 64;
constexpr qreal PADDING = 16;
constexpr qreal STACK_GAP = 8;

// The toasts on screen that have not begun to close.
QList<const Toast*>& showing()
{
    static QList<const Toast*> toasts;
    return toasts;
}
} // namespace

Toast::Toast(const QString& text, double seconds) : BasePopup(TOAST), mText(text), mSeconds(seconds)
{
    if (const platform::Stage* stage = platform::Stage::current())
        setSize(stage->width(), stage->height());
    open(false, false);
}

Toast::~Toast()
{
    showing().removeOne(this);
}

QRgb Toast::bubbleColor()
{
    return color();
}

void Toast::setBubbleColor(QRgb bubble)
{
    color() = bubble;
}

void Toast::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    mBubble = new platform::Label;
    mBubble->setStyleName(STYLE_LABEL_TOAST);
    mBubble->setPadding(PADDING);
    mBubble->setWordWrap(true);
    mBubble->setMaxWidth(width() - SIDE_MARGIN);
    mBubble->setBackgroundSkin(new platform::Quad(1, 1, color()));
    const auto place = AnchorLayoutDataBuilder(NAN, NAN, HIDDEN_BOTTOM, NAN, 0).build();
    mBubble->setLayoutData(place);
    mBubble->setText(LocaleManager::translateOrKeep(mText));
    addChild(mBubble);
    setBuilt();
    mBubble->validate();
    mShownBottom = settledBottom();
    showing().append(this);

    platform::Tween::to(place.get(), FADE_SECONDS, {{"bottom", mShownBottom}},
                        {.easing = QEasingCurve::OutCubic, .owner = this});
    platform::DelayedCall::after(this, mSeconds, [this] { hide(); });
}

void Toast::closing()
{
    showing().removeOne(this);
}

qreal Toast::settledBottom() const
{
    qreal bottom = SHOWN_BOTTOM;
    for (const Toast* other : showing())
        bottom = std::max(bottom, other->mShownBottom + other->mBubble->height() + STACK_GAP);
    return bottom;
}

} // namespace common

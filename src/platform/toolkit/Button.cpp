/*
 * Turns touches and hovering into a state, passes that state to the skin and the shown icon, and
 * measures and places skin, label and icon. Setters store a value and invalidate; the work happens
 * in draw(), which refreshes the children first, then measures, then lays out. State changes are
 * the exception: once the button is initialized they reach the skin and icon at once, and draw()
 * applies them again for parts that were swapped since. One touch at a time is followed by its id,
 * with -1 standing for none.
 */
#include "platform/toolkit/Button.h"

#include "platform/engine/Image.h"
#include "platform/engine/TouchEvent.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/StateSkin.h"
#include "platform/toolkit/ToolkitDefaults.h"

namespace platform {

StyleProviderSlot& Button::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

Button::Button(const QString& label) : mLabel(label)
{
    setAcceptHoverEvents(true);
    addEventListener(Event::TOUCH, this, &Button::touchHandler);
}

void Button::setLabel(const QString& label)
{
    // Qt treats a null and an empty string as equal, so nullness is compared too: going from a
    // null label to "" still counts as a change.
    if (label == mLabel && label.isNull() == mLabel.isNull())
        return;
    mLabel = label;
    invalidate(Invalidation::Data);
}

const TextFormat& Button::textFormat() const
{
    return mTextFormat ? *mTextFormat : ToolkitDefaults::textFormat();
}

void Button::setTextFormat(const TextFormat& format)
{
    mTextFormat = format;
    invalidate(Invalidation::Styles);
}

void Button::setDisabledTextFormat(const std::optional<TextFormat>& format)
{
    mDisabledTextFormat = format;
    invalidate(Invalidation::Styles);
}

void Button::setWordWrap(bool wrap)
{
    mWordWrap = wrap;
    invalidate(Invalidation::Styles);
}

void Button::setHasLabelTextRenderer(bool has)
{
    mHasLabelTextRenderer = has;
    invalidate(Invalidation::Styles);
}

void Button::setDefaultSkin(DisplayObject* skin)
{
    if (skin == mSkin)
        return;
    // The sizes are taken now because draw() later stretches the skin to the button. Measured
    // after that, the button's last size would become its new minimum and it could not shrink
    // again.
    if (skin) {
        mSkinSize = skin->size();
        auto* stateSkin = dynamic_cast<StateSkin*>(skin);
        mSkinMinSize = stateSkin ? stateSkin->minimumSize() : QSizeF(0, 0);
        skin->setTouchable(true);
    }
    replaceSkin(mSkin, skin);
}

void Button::setDefaultIcon(DisplayObject* icon)
{
    replaceIcon(mIcon, icon);
}

void Button::replaceIcon(QPointer<DisplayObject>& slot, DisplayObject* icon)
{
    // Setting the same icon again has to stop here, or the removal below would dispose the very
    // icon that is about to be added.
    if (icon == slot)
        return;
    if (slot)
        removeRawChild(slot, true);
    slot = icon;
    if (icon)
        addRawChildAt(icon, numRawChildren());
    invalidate(Invalidation::Styles);
}

void Button::setIconPosition(IconPosition position)
{
    mIconPosition = position;
    invalidate(Invalidation::Layout);
}

void Button::setGap(qreal gap)
{
    mGap = gap;
    invalidate(Invalidation::Layout);
}

void Button::setMinGap(qreal gap)
{
    mMinGap = gap;
    invalidate(Invalidation::Layout);
}

void Button::setHorizontalAlign(HorizontalAlign align)
{
    mHorizontalAlign = align;
    invalidate(Invalidation::Layout);
}

void Button::setVerticalAlign(VerticalAlign align)
{
    mVerticalAlign = align;
    invalidate(Invalidation::Layout);
}

void Button::setLabelOffset(qreal x, qreal y)
{
    mLabelOffset = QPointF(x, y);
    invalidate(Invalidation::Layout);
}

void Button::setIconOffset(qreal x, qreal y)
{
    mIconOffset = QPointF(x, y);
    invalidate(Invalidation::Layout);
}

void Button::setIconScale(const std::optional<qreal>& scale)
{
    mIconScale = scale;
    invalidate(Invalidation::Styles);
}

void Button::setIconTint(const std::optional<QRgb>& tint)
{
    mIconTint = tint;
    invalidate(Invalidation::Styles);
}

ControlState Button::currentState() const
{
    // Disabled wins over any touch or hover state; selection is then combined with whichever state
    // was found.
    ControlState state = ControlState::Disabled;
    if (isEnabled())
        state = mTouchState == TouchState::Down    ? ControlState::Down
                : mTouchState == TouchState::Hover ? ControlState::Hover
                                                   : ControlState::Up;
    return withSelection(state, showsSelected());
}

const TextFormat& Button::currentTextFormat() const
{
    if (!isEnabled() && mDisabledTextFormat)
        return *mDisabledTextFormat;
    return textFormat();
}

void Button::trigger()
{
    dispatchEventWith(Event::TRIGGERED);
}

void Button::touchHandler(TouchEvent& event)
{
    // A button disabled in the middle of a touch forgets that touch, so lifting the finger later
    // does not trigger it, even if it has been enabled again by then.
    if (!isEnabled()) {
        mTouchId = -1;
        setTouchState(TouchState::Up);
        return;
    }
    if (event.phase() == TouchPhase::Began) {
        // The first touch keeps the button; a second finger that lands meanwhile is ignored, and
        // so are its moves and its end.
        if (mTouchId < 0) {
            mTouchId = event.id();
            setTouchState(TouchState::Down);
        }
        return;
    }
    if (event.id() != mTouchId)
        return;
    // A touch claimed by another object, such as a scrolling container, has become a drag. A claim
    // by the button itself does not count as one.
    const DisplayObject* claimer = event.claimedBy();
    const bool dragged = claimer && claimer != this;
    if (event.phase() == TouchPhase::Moved) {
        // The touch id is kept when the finger slides off, so the button shows Up outside and Down
        // again when the finger returns.
        setTouchState(!dragged && event.isOver(this) ? TouchState::Down : TouchState::Up);
        return;
    }
    // The touch is cleared before trigger(), so listeners of TRIGGERED find the button released
    // and ready for a new touch.
    mTouchId = -1;
    setTouchState(TouchState::Up);
    if (!dragged && event.isOver(this))
        trigger();
}

void Button::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    Control::hoverEnterEvent(event);
    // While a touch is held, hover events must not replace its state.
    if (mTouchId < 0)
        setTouchState(TouchState::Hover);
}

void Button::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    Control::hoverLeaveEvent(event);
    if (mTouchId < 0)
        setTouchState(TouchState::Up);
}

void Button::setTouchState(TouchState state)
{
    if (state == mTouchState)
        return;
    mTouchState = state;
    invalidate(Invalidation::State);
    // Skins start fading at the touch itself, not a frame later.
    if (isInitialized())
        applyState();
}

void Button::applyState()
{
    const ControlState state = currentState();
    // Either part may be null or a plain display object; the cast then gives null and the part is
    // skipped.
    for (DisplayObject* part : {mSkin.data(), currentIcon()})
        if (auto* stateSkin = dynamic_cast<StateSkin*>(part))
            stateSkin->setState(state);
}

void Button::draw()
{
    refreshLabel();
    refreshIcons();
    applyState();

    DisplayObject* icon = currentIcon();
    const QSizeF icons = iconSize(icon);
    const bool sideBySide = mIconPosition == IconPosition::Left || mIconPosition == IconPosition::Right;
    const QMarginsF pads = paddings();
    const bool both = icon && mLabelRenderer && !mLabel.isEmpty();
    // An infinite gap would make the measured size infinite, so the minimum gap stands in for it.
    // With only an icon or only a label there is no gap at all.
    const qreal measureGap = both ? (std::isinf(mGap) ? mMinGap : mGap) : 0;

    if (mLabelRenderer) {
        // An explicit width of NaN means none was set, and the maximum width limits the label
        // instead. With a width of 200, paddings of 10 on both sides, an icon 24 wide and a gap of
        // 6, the label gets 150.
        const qreal widthLimit = std::isnan(explicitWidth()) ? maxWidth() : explicitWidth();
        const qreal iconRoom = sideBySide ? icons.width() + measureGap : 0;
        mLabelRenderer->setMaxWidth(std::max<qreal>(0, widthLimit - pads.left() - pads.right() - iconRoom));
        mLabelRenderer->validate();
    }
    const QSizeF labels = mLabelRenderer && !mLabel.isEmpty() ? mLabelRenderer->size() : QSizeF(0, 0);
    // An icon of 24 x 24, a gap of 6 and a label of 50 x 18 make 80 x 24 side by side and 50 x 48
    // one above the other.
    QSizeF content =
        sideBySide
            ? QSizeF(icons.width() + measureGap + labels.width(), std::max(icons.height(), labels.height()))
            : QSizeF(std::max(icons.width(), labels.width()), icons.height() + measureGap + labels.height());
    content += QSizeF(pads.left() + pads.right(), pads.top() + pads.bottom());
    content = content.expandedTo(mSkinSize).expandedTo(mSkinMinSize);
    saveMeasurements(content.width(), content.height());

    // This follows saveMeasurements() because width() and height() depend on what was measured
    // when no explicit size is set.
    if (mSkin)
        mSkin->setSize(width(), height());
    layoutContent(labels, icons);
}

void Button::refreshLabel()
{
    const bool wanted = mHasLabelTextRenderer;
    if (!wanted) {
        if (mLabelRenderer)
            removeRawChild(mLabelRenderer, true);
        return;
    }
    if (!mLabelRenderer) {
        mLabelRenderer = new Label;
        // The button gives its label its format; the label styles must not reach it.
        mLabelRenderer->setStyleProvider(nullptr);
        mLabelRenderer->setTouchable(false);
        addRawChildAt(mLabelRenderer, mSkin ? 1 : 0);
    }
    mLabelRenderer->setText(mLabel);
    mLabelRenderer->setTextFormat(currentTextFormat());
    mLabelRenderer->setWordWrap(mWordWrap);
    // An empty label is only hidden, and draw() counts it as 0 x 0, so it takes neither room nor a
    // gap.
    mLabelRenderer->setVisible(!mLabel.isEmpty());
}

void Button::refreshIcons()
{
    const DisplayObject* shown = currentIcon();
    QList<DisplayObject*> icons = otherIcons();
    // otherIcons() leaves out the default icon, so it is added here. Entries can be null, as slots
    // may be empty.
    icons.prepend(mIcon);
    for (DisplayObject* icon : icons) {
        if (!icon)
            continue;
        icon->setVisible(icon == shown);
        icon->setTouchable(false);
        if (mIconScale) {
            icon->setScaleX(*mIconScale);
            icon->setScaleY(*mIconScale);
        }
        if (auto* image = qobject_cast<Image*>(icon); image && mIconTint)
            image->setColor(*mIconTint);
    }
}

QSizeF Button::iconSize(DisplayObject* icon) const
{
    if (!icon)
        return QSizeF(0, 0);
    // The icon is validated first so that its size is current. The scale is multiplied in because
    // layout needs the size as shown: 48 wide at a scale of 0.5 takes 24.
    icon->validate();
    return QSizeF(icon->width() * icon->scaleX(), icon->height() * icon->scaleY());
}

void Button::layoutContent(const QSizeF& labels, const QSizeF& icons)
{
    const QRectF box = contentBox();
    DisplayObject* icon = currentIcon();
    const bool hasLabel = mLabelRenderer && !mLabel.isEmpty();
    QPointF labelPos, iconPos;
    // A lone label or icon is aligned by itself. Both positions get the same value, as only the
    // part that exists is moved below.
    if (!icon || !hasLabel) {
        const QSizeF one = icon ? icons : labels;
        const QPointF pos(aligned(box.left(), box.width(), one.width(), mHorizontalAlign),
                          aligned(box.top(), box.height(), one.height(), mVerticalAlign));
        labelPos = iconPos = pos;
    } else if (mIconPosition == IconPosition::Left || mIconPosition == IconPosition::Right) {
        const bool iconFirst = mIconPosition == IconPosition::Left;
        const QSizeF first = iconFirst ? icons : labels;
        const QSizeF second = iconFirst ? labels : icons;
        qreal firstX, secondX;
        if (std::isinf(mGap)) {
            firstX = box.left();
            // The second part sits at the far edge unless that brings it closer than the minimum
            // gap. With parts of 30 and 40 and a minimum gap of 5, a box of 100 puts it at 60; a
            // box of 60 puts it at 35, where it runs past the edge.
            secondX = std::max(box.right() - second.width(), firstX + first.width() + mMinGap);
        } else {
            // Both parts and their gap are aligned as one block: 24 + 6 + 50 centred in a box of
            // 100 starts at 10, and the second part at 40.
            const qreal block = first.width() + mGap + second.width();
            firstX = aligned(box.left(), box.width(), block, mHorizontalAlign);
            secondX = firstX + first.width() + mGap;
        }
        iconPos.setX(iconFirst ? firstX : secondX);
        labelPos.setX(iconFirst ? secondX : firstX);
        // Across the row each part is aligned on its own, so a small icon and a tall label can
        // share a middle line.
        iconPos.setY(aligned(box.top(), box.height(), icons.height(), mVerticalAlign));
        labelPos.setY(aligned(box.top(), box.height(), labels.height(), mVerticalAlign));
    } else {
        const bool iconFirst = mIconPosition == IconPosition::Top;
        const QSizeF first = iconFirst ? icons : labels;
        const QSizeF second = iconFirst ? labels : icons;
        qreal firstY, secondY;
        // The same rules as for the row, turned to the vertical axis.
        if (std::isinf(mGap)) {
            firstY = box.top();
            secondY = std::max(box.bottom() - second.height(), firstY + first.height() + mMinGap);
        } else {
            const qreal block = first.height() + mGap + second.height();
            firstY = aligned(box.top(), box.height(), block, mVerticalAlign);
            secondY = firstY + first.height() + mGap;
        }
        iconPos.setY(iconFirst ? firstY : secondY);
        labelPos.setY(iconFirst ? secondY : firstY);
        iconPos.setX(aligned(box.left(), box.width(), icons.width(), mHorizontalAlign));
        labelPos.setX(aligned(box.left(), box.width(), labels.width(), mHorizontalAlign));
    }
    // Offsets are added last and do not enter the measured size, so they can move a part over the
    // padding.
    if (icon)
        icon->setPos(iconPos + mIconOffset);
    if (hasLabel)
        mLabelRenderer->setPos(labelPos + mLabelOffset);
}

} // namespace platform

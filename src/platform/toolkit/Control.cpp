/*
 * Setters funnel into invalidate(), which gathers flags in mInvalid and queues the control once it
 * is initialized and on the stage. validate() then lets draw() work through those flags, while
 * flags raised during draw() wait in mDelayed for the next round. Subclasses measure themselves in
 * draw() and report the result through saveMeasurements(), where an explicit size beats the
 * measured one. addedToStage() drives the one-time start and, on later returns to the stage,
 * queues what became invalid in between.
 */
#include "platform/toolkit/Control.h"

#include "platform/toolkit/Paddings.h"
#include "platform/toolkit/ValidationQueue.h"
#include "platform/toolkit/layouts/Layout.h"

namespace platform {

namespace {
// NaN stands for "no explicit size" and never equals itself, so a plain == would take resetting an
// unset size for a change.
bool sameSize(qreal a, qreal b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}
} // namespace

StyleProviderSlot& Control::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

Control::Control() = default;

void Control::invalidate(Invalidations flags)
{
    if (mValidating) {
        // Kept apart from mInvalid, which validate() overwrites when draw() returns; a flag added
        // there now would be lost.
        mDelayed |= flags;
        return;
    }
    mInvalid |= flags;
    // Until then the flags only gather, and addedToStage() queues the control later.
    if (mInitialized && isOnStage() && !isDisposed())
        ValidationQueue::instance().enqueue(this);
}

void Control::validate()
{
    // A validation asked for from inside draw() waits for the one that runs: what draw() changed
    // is drawn next.
    if (!mInitialized || isDisposed() || !mInvalid || mValidating)
        return;
    mValidating = true;
    draw();
    mValidating = false;
    mInvalid = mDelayed;
    mDelayed = {};
    if (mInvalid && isOnStage())
        ValidationQueue::instance().enqueue(this);
    if (!mCreated) {
        // Set before the event goes out, so that a listener that validates the control again
        // cannot cause a second CREATION_COMPLETE.
        mCreated = true;
        dispatchEventWith(Event::CREATION_COMPLETE);
    }
}

void Control::setWidth(qreal width)
{
    if (sameSize(width, mExplicitWidth))
        return;
    mExplicitWidth = width;
    // An explicit width changes the box at once. NaN leaves the old box in place until draw()
    // measures anew.
    if (!std::isnan(width))
        setBox(width, height());
    invalidate(Invalidation::Size);
}

void Control::setHeight(qreal height)
{
    if (sameSize(height, mExplicitHeight))
        return;
    mExplicitHeight = height;
    if (!std::isnan(height))
        setBox(width(), height);
    invalidate(Invalidation::Size);
}

void Control::setMinWidth(qreal width)
{
    mMinWidth = width;
    invalidate(Invalidation::Size);
}

void Control::setMinHeight(qreal height)
{
    mMinHeight = height;
    invalidate(Invalidation::Size);
}

void Control::setMaxWidth(qreal width)
{
    mMaxWidth = width;
    invalidate(Invalidation::Size);
}

void Control::setMaxHeight(qreal height)
{
    mMaxHeight = height;
    invalidate(Invalidation::Size);
}

void Control::setPaddings(const QMarginsF& paddings)
{
    if (paddings == mPaddings)
        return;
    mPaddings = paddings;
    invalidate(Invalidation::Styles);
}

void Control::setPaddingTop(qreal padding)
{
    setPaddings(withTop(mPaddings, padding));
}

void Control::setPaddingRight(qreal padding)
{
    setPaddings(withRight(mPaddings, padding));
}

void Control::setPaddingBottom(qreal padding)
{
    setPaddings(withBottom(mPaddings, padding));
}

void Control::setPaddingLeft(qreal padding)
{
    setPaddings(withLeft(mPaddings, padding));
}

void Control::setStyleName(const QString& name)
{
    mStyleNames = QStringList{name};
    invalidate(Invalidation::Styles);
}

void Control::addStyleName(const QString& name)
{
    if (mStyleNames.contains(name))
        return;
    mStyleNames.append(name);
    invalidate(Invalidation::Styles);
}

void Control::removeStyleName(const QString& name)
{
    if (mStyleNames.removeAll(name) > 0)
        invalidate(Invalidation::Styles);
}

StyleProvider* Control::styleProvider() const
{
    // The flag decides, not the pointer: a control that was given a null provider gets no styles
    // instead of falling back to its class's.
    return mHasOwnStyleProvider ? mOwnStyleProvider.get() : styleProviderSlot().get();
}

void Control::setStyleProvider(std::shared_ptr<StyleProvider> provider)
{
    mOwnStyleProvider = std::move(provider);
    mHasOwnStyleProvider = true;
}

// The limits hold for measured sizes only. With a minimum width of 50, a measured 30 becomes 50,
// but an explicit 30 stays 30.
bool Control::saveMeasurements(qreal width, qreal height)
{
    const qreal newWidth =
        std::isnan(mExplicitWidth) ? Layout::fit(width, mMinWidth, mMaxWidth) : mExplicitWidth;
    const qreal newHeight =
        std::isnan(mExplicitHeight) ? Layout::fit(height, mMinHeight, mMaxHeight) : mExplicitHeight;
    const QSizeF before = size();
    setBox(newWidth, newHeight);
    return size() != before;
}

QRectF Control::contentBox() const
{
    return QRectF(QPointF(), size()).marginsRemoved(mPaddings);
}

void Control::replaceSkin(QPointer<DisplayObject>& slot, DisplayObject* skin, int index)
{
    // Without this check, setting the same skin again would dispose it and then add it back.
    if (slot == skin)
        return;
    if (slot)
        removeRawChild(slot, true);
    slot = skin;
    if (skin)
        addRawChildAt(skin, index);
    invalidate(Invalidation::Skin);
}

void Control::addedToStage()
{
    if (mInitialized) {
        // Flags raised while the control was off the stage were stored but not queued.
        if (mInvalid)
            ValidationQueue::instance().enqueue(this);
        return;
    }
    // Keeps initialize() from running twice if it leads back here before it has finished.
    if (mInitializing)
        return;
    mInitializing = true;
    initialize();
    mInitializing = false;
    // Must be true before invalidate(), which would otherwise not queue the first validation. The
    // styles come after INITIALIZE, so a style provider has the last word over values that its
    // listeners set.
    mInitialized = true;
    invalidate(ALL);
    dispatchEventWith(Event::INITIALIZE);
    applyStyles();
}

void Control::applyStyles()
{
    if (StyleProvider* provider = styleProvider())
        provider->applyStyles(this);
}

void Control::resized()
{
    dispatchEventWith(Event::RESIZE);
}

QVariant Control::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt reports this also when a parent item is enabled or disabled, so the look follows in that
    // case too.
    if (change == ItemEnabledHasChanged)
        invalidate(Invalidation::State);
    return DisplayObject::itemChange(change, value);
}

} // namespace platform

/*
 * Setters only store values and invalidate; draw() does the work. Changed data rebuilds the tabs
 * and refills the ToggleGroup, which holds the selection from then on, while a change of gap or
 * distribution only lays them out again. Until tabs exist the selection lives in mPendingIndex,
 * and rebuild() carries it over.
 */
#include "platform/toolkit/TabBar.h"

#include "platform/engine/Image.h"
#include "platform/toolkit/ToggleButton.h"
#include "platform/toolkit/ToggleGroup.h"

namespace platform {

StyleProviderSlot& TabBar::globalStyleProvider()
{
    // One slot for all tab bars, made on the first call.
    static StyleProviderSlot slot;
    return slot;
}

TabBar::TabBar() : mFactory([] { return new ToggleButton; }), mGroup(new ToggleGroup(this))
{
    mGroup->addEventListener(Event::CHANGE, this, [this](Event&) {
        if (!mRebuilding)
            dispatchEventWith(Event::CHANGE);
    });
}

void TabBar::setDataProvider(const QVariantList& entries)
{
    mEntries = entries;
    invalidate(Invalidation::Data);
}

void TabBar::setTabFactory(std::function<ToggleButton*()> factory)
{
    mFactory = std::move(factory);
    invalidate(Invalidation::Data);
}

void TabBar::setCustomTabStyleName(const QString& name)
{
    mTabStyleName = name;
    invalidate(Invalidation::Data);
}

void TabBar::setDistributeTabSizes(bool distribute)
{
    mDistribute = distribute;
    invalidate(Invalidation::Layout);
}

void TabBar::setGap(qreal gap)
{
    mGap = gap;
    invalidate(Invalidation::Layout);
}

int TabBar::selectedIndex() const
{
    return mTabs.isEmpty() ? mPendingIndex : mGroup->selectedIndex();
}

void TabBar::setSelectedIndex(int index)
{
    if (mTabs.isEmpty()) {
        // Kept unchecked, as the number of tabs is not known yet; rebuild() brings it into range.
        mPendingIndex = index;
        return;
    }
    mGroup->setSelectedIndex(index);
}

ToggleButton* TabBar::tabAt(int index) const
{
    return index >= 0 && index < mTabs.size() ? mTabs.at(index).data() : nullptr;
}

void TabBar::draw()
{
    if (isInvalid(Invalidation::Data))
        rebuild();
    layoutTabs();
}

void TabBar::rebuild()
{
    // Read before the group and mTabs are emptied, since selectedIndex() depends on both.
    const int selected = selectedIndex();
    mGroup->removeAllItems();
    for (const auto& tab : std::as_const(mTabs))
        if (tab)
            removeRawChild(tab, true);
    mTabs.clear();
    for (int i = 0; i < mEntries.size(); ++i) {
        const QVariantMap entry = mEntries.at(i).toMap();
        ToggleButton* tab = mFactory();
        tab->setLabel(entry.value(QStringLiteral("label")).toString());
        // An entry without an icon gives an invalid QVariant, which does not convert, so the tab
        // gets none.
        if (const QVariant icon = entry.value(QStringLiteral("icon")); icon.canConvert<Texture>())
            tab->setDefaultIcon(new Image(icon.value<Texture>()));
        tab->setStyleName(mTabStyleName.isEmpty() ? DEFAULT_CHILD_STYLE_NAME_TAB : mTabStyleName);
        // The explicit index keeps the tabs in front of decorations that are already children.
        addRawChildAt(tab, i);
        mTabs.append(tab);
    }
    // Filling the group selects its first tab on the way; only the outcome is told.
    mRebuilding = true;
    for (const auto& tab : std::as_const(mTabs))
        mGroup->addItem(tab);
    // With index 4 selected and three new tabs the selection becomes 2, and the difference sends
    // CHANGE below. The check for no tabs is needed because std::clamp must not get an upper bound
    // (-1) under its lower one.
    if (!mTabs.isEmpty())
        mGroup->setSelectedIndex(std::clamp(selected, 0, int(mTabs.size()) - 1));
    mRebuilding = false;
    if (mGroup->selectedIndex() != selected)
        dispatchEventWith(Event::CHANGE);
}

// The first pass adds up the tabs' sizes for the bar's own measurements; the second places them in
// the resulting content box. A box 310 wide with three tabs and a gap of 5 leaves 300 after the
// gaps, so each distributed tab is 100 wide and they start 0, 105 and 210 from the left edge.
void TabBar::layoutTabs()
{
    const int count = int(mTabs.size());
    qreal measuredWidth = 0, measuredHeight = 0;
    for (const auto& tab : std::as_const(mTabs)) {
        tab->validate();
        measuredWidth += tab->width();
        measuredHeight = std::max(measuredHeight, tab->height());
    }
    const qreal gaps = count > 1 ? mGap * (count - 1) : 0;
    const QMarginsF pads = paddings();
    saveMeasurements(measuredWidth + gaps + pads.left() + pads.right(),
                     measuredHeight + pads.top() + pads.bottom());
    const QRectF box = contentBox();
    const qreal share = count > 0 ? (box.width() - gaps) / count : 0;
    qreal x = box.left();
    for (const auto& tab : std::as_const(mTabs)) {
        if (mDistribute)
            tab->setWidth(share);
        tab->setHeight(box.height());
        tab->setPos(x, box.top());
        // Validated again after resizing, so that the width used for the next tab's position is
        // current.
        tab->validate();
        x += tab->width() + mGap;
    }
}

} // namespace platform

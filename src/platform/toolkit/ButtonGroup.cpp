/*
 * Builds a row or column of buttons from a list of entry maps and reports a tap on one of them as
 * its own TRIGGERED event carrying that entry. Changes to entries, factory or style names
 * invalidate the data, and the next draw() replaces all buttons; changes to direction, gap or
 * alignment only lay the existing ones out again. Buttons and entries are matched by index, which
 * each button carries as a property.
 */
#include "platform/toolkit/ButtonGroup.h"

#include "platform/toolkit/ToggleButton.h"

namespace platform {

namespace {

// Where an item of a length goes in a room, and how long it is there: Justify stretches it.
template <class Align> std::pair<qreal, qreal> place(qreal start, qreal room, qreal length, Align align)
{
    // A length of 20 in a room of 100 that starts at 10 gives {10, 100} for Justify and {50, 20}
    // when centred.
    if (align == Align::Justify)
        return {start, room};
    return {aligned(start, room, length, align), length};
}

} // namespace

StyleProviderSlot& ButtonGroup::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

ButtonGroup::ButtonGroup() : mFactory([] { return new Button; }) {}

void ButtonGroup::setDataProvider(const QVariantList& entries)
{
    mEntries = entries;
    invalidate(Invalidation::Data);
}

void ButtonGroup::setButtonFactory(std::function<Button*()> factory)
{
    mFactory = std::move(factory);
    invalidate(Invalidation::Data);
}

void ButtonGroup::setCustomButtonStyleName(const QString& name)
{
    mButtonStyleName = name;
    invalidate(Invalidation::Data);
}

void ButtonGroup::setCustomLastButtonStyleName(const QString& name)
{
    mLastButtonStyleName = name;
    invalidate(Invalidation::Data);
}

void ButtonGroup::setDirection(Qt::Orientation direction)
{
    mDirection = direction;
    invalidate(Invalidation::Layout);
}

void ButtonGroup::setGap(qreal gap)
{
    mGap = gap;
    invalidate(Invalidation::Layout);
}

void ButtonGroup::setHorizontalAlign(HorizontalAlign align)
{
    mHorizontalAlign = align;
    invalidate(Invalidation::Layout);
}

void ButtonGroup::setVerticalAlign(VerticalAlign align)
{
    mVerticalAlign = align;
    invalidate(Invalidation::Layout);
}

void ButtonGroup::setDistributeButtonSizes(bool distribute)
{
    mDistribute = distribute;
    invalidate(Invalidation::Layout);
}

void ButtonGroup::setStacksWhenCrowded(bool stacks)
{
    mStacksWhenCrowded = stacks;
    invalidate(Invalidation::Layout);
}

Button* ButtonGroup::buttonAt(int index) const
{
    // Null stands for an index out of range as well as for a button that was deleted elsewhere.
    return index >= 0 && index < mButtons.size() ? mButtons.at(index).data() : nullptr;
}

void ButtonGroup::draw()
{
    // Rebuilding only on a data change keeps the buttons, and with them a running touch or a
    // toggle's selection, through mere layout changes.
    if (isInvalid(Invalidation::Data))
        rebuild();
    layoutButtons();
}

void ButtonGroup::rebuild()
{
    for (const auto& button : std::as_const(mButtons))
        if (button)
            removeRawChild(button, true);
    mButtons.clear();
    for (int i = 0; i < mEntries.size(); ++i) {
        const QVariantMap entry = mEntries.at(i).toMap();
        Button* button = mFactory();
        button->setLabel(entry.value(QStringLiteral("label")).toString());
        // An entry without this key gives an enabled button.
        button->setEnabled(entry.value(QStringLiteral("isEnabled"), true).toBool());
        // Selection is set only on toggles whose entry mentions it; otherwise the factory's choice
        // stays.
        if (auto* toggle = qobject_cast<ToggleButton*>(button);
            toggle && entry.contains(QStringLiteral("isSelected")))
            toggle->setSelectedQuietly(entry.value(QStringLiteral("isSelected")).toBool());
        // A single button is not treated as the last one and takes the ordinary style.
        const bool last = i == mEntries.size() - 1 && mEntries.size() > 1;
        const QString name =
            last && !mLastButtonStyleName.isEmpty() ? mLastButtonStyleName : mButtonStyleName;
        // A style name given to the group wins over one the factory set; the default child style
        // is used only when neither exists.
        if (!name.isEmpty())
            button->setStyleName(name);
        else if (button->styleNames().isEmpty())
            button->setStyleName(DEFAULT_CHILD_STYLE_NAME_BUTTON);
        button->setProperty("buttonGroupIndex", i);
        button->addEventListener(Event::TRIGGERED, this, &ButtonGroup::buttonTriggered);
        addRawChildAt(button, numRawChildren());
        mButtons.append(button);
    }
}

void ButtonGroup::buttonTriggered(Event& event)
{
    auto* button = event.currentTargetAs<Button>();
    const int index = button ? button->property("buttonGroupIndex").toInt() : -1;
    // setDataProvider() swaps the entries at once, but the old buttons stay until the next draw,
    // so an index can lie past the end of a shorter list.
    if (index >= 0 && index < mEntries.size())
        dispatchEventWith(Event::TRIGGERED, false, mEntries.at(index));
}

bool ButtonGroup::isRowCrowded() const
{
    const qreal limit = std::isnan(explicitWidth()) ? maxWidth() : explicitWidth();
    // Without a finite limit a row has room for any length.
    if (!std::isfinite(limit) || mButtons.isEmpty())
        return false;
    qreal sum = 0, widest = 0;
    for (const auto& button : std::as_const(mButtons)) {
        sum += button->width();
        widest = std::max(widest, button->width());
    }
    const qreal count = qreal(mButtons.size());
    // Buttons of 80, 100 and 60 with a gap of 10 and no padding need 260, or 320 when distributed,
    // since each then gets the widest one's width. A limit of 300 is crowded only in the second
    // case.
    const qreal row =
        (mDistribute ? widest * count : sum) + mGap * (count - 1) + paddings().left() + paddings().right();
    return row > limit;
}

void ButtonGroup::layoutButtons()
{
    // Sizes must be current before isRowCrowded() and the sums below read them.
    for (const auto& button : std::as_const(mButtons))
        button->validate();
    // Stacking is decided anew in each layout, and mDirection itself stays as set.
    const bool across = mDirection == Qt::Horizontal && !(mStacksWhenCrowded && isRowCrowded());
    const QMarginsF pads = paddings();
    qreal along = 0, thickest = 0, widest = 0;
    for (const auto& button : std::as_const(mButtons)) {
        const QSizeF size = button->size();
        along += across ? size.width() : size.height();
        thickest = std::max(thickest, across ? size.height() : size.width());
        // This is the greatest length in the direction of the layout, so in a column it holds a
        // height.
        widest = std::max(widest, across ? size.width() : size.height());
    }
    const int count = int(mButtons.size());
    const qreal gaps = count > 1 ? mGap * (count - 1) : 0;
    if (mDistribute)
        along = widest * count;
    const QSizeF content = across ? QSizeF(along + gaps, thickest) : QSizeF(thickest, along + gaps);
    // The measurements are saved before contentBox() is read, since the box depends on the group's
    // size.
    saveMeasurements(content.width() + pads.left() + pads.right(),
                     content.height() + pads.top() + pads.bottom());

    const QRectF box = contentBox();
    const qreal room = across ? box.width() : box.height();
    // With a room of 320 and gaps of 20 in all, three buttons get 100 each.
    const qreal share = count > 0 ? (room - gaps) / count : 0;
    qreal total = gaps;
    // Distributed buttons and their gaps fill the room exactly, so alignment then has nothing left
    // to shift.
    for (const auto& button : std::as_const(mButtons))
        total += mDistribute ? share : across ? button->width() : button->height();
    qreal position = across ? aligned(box.left(), room, total, mHorizontalAlign)
                            : aligned(box.top(), room, total, mVerticalAlign);
    for (const auto& button : std::as_const(mButtons)) {
        if (mDistribute)
            across ? button->setWidth(share) : button->setHeight(share);
        // The length is read after the share was set, because position advances by it.
        const qreal length = across ? button->width() : button->height();
        if (across) {
            const auto [y, height] = place(box.top(), box.height(), button->height(), mVerticalAlign);
            button->setHeight(height);
            button->setPos(position, y);
        } else {
            const auto [x, width] = place(box.left(), box.width(), button->width(), mHorizontalAlign);
            button->setWidth(width);
            button->setPos(x, position);
        }
        // Setting a size invalidates the button, so it is validated again to lay out its content
        // within this pass.
        button->validate();
        position += length + mGap;
    }
}

} // namespace platform

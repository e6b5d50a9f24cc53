/*
 * Keeps a stage's pop-ups and overlays as children of one layer, with mEntries recording which
 * overlay belongs to which pop-up. addPopUp() and removePopUp() change children and entries
 * together and set mChanging meanwhile, so childrenChanged() deals only with pop-ups that leave by
 * another route. Either way out goes through forget(), which drops the entry and disposes the
 * overlay, and ends with popUpsChanged. A RESIZE of the stage runs fitToStage(), which resizes the
 * overlays and recentres the centred pop-ups.
 */
#include "platform/toolkit/PopUpManager.h"

#include "platform/engine/Stage.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/ToolkitDefaults.h"

namespace platform {

const QString PopUpManager::OVERLAY_TRIGGERED = QStringLiteral("overlayTriggered");

PopUpManager* PopUpManager::forStage(Stage* stage)
{
    if (!stage)
        return nullptr;
    for (DisplayObject* child : stage->rawChildren())
        if (auto* layer = qobject_cast<PopUpManager*>(child))
            return layer;
    // The constructor adds the layer to the stage, so the next call finds it in the loop above.
    return new PopUpManager(stage);
}

PopUpManager* PopUpManager::current()
{
    return forStage(Stage::current());
}

PopUpManager::PopUpManager(Stage* stage)
{
    setName(QStringLiteral("popUpLayer"));
    stage->addChild(this);
    stage->addEventListener(Event::RESIZE, this, [this](Event&) { fitToStage(); });
    // The listener reports later changes only, so the first size is taken here.
    fitToStage();
}

DisplayObject* PopUpManager::makeDefaultOverlay()
{
    if (const auto& factory = ToolkitDefaults::popUpOverlayFactory())
        return factory();
    return Quad::veil();
}

DisplayObject* PopUpManager::addPopUp(DisplayObject* popUp, bool isModal, bool isCentered,
                                      const OverlayFactory& overlayFactory)
{
    // Adding an open pop-up again changes nothing, not even its place in the order.
    if (!popUp || isPopUp(popUp))
        return popUp;
    // Whatever was added to the stage since, the layer stays on top.
    if (Stage* owner = stage(); owner && owner->rawChildren().constLast() != this)
        owner->addChild(this);
    Entry entry{popUp, nullptr, isCentered};
    // The entry is recorded before the pop-up is a child of the layer. A childrenChanged() in that
    // gap would take the pop-up for one that had left and forget it, so the flag holds the check
    // back.
    mChanging = true;
    if (isModal) {
        entry.overlay = overlayFactory ? overlayFactory() : makeDefaultOverlay();
        if (entry.overlay) {
            entry.overlay->setSize(width(), height());
            addChild(entry.overlay);
            new TapRecognizer(entry.overlay);
            entry.overlay->addEventListener(Event::TRIGGERED, popUp,
                                            [popUp](Event&) { popUp->dispatchEventWith(OVERLAY_TRIGGERED); });
        }
    }
    mEntries.append(entry);
    addChild(popUp);
    mChanging = false;
    if (isCentered) {
        // Registered under this layer, which is what forget() names to remove the listener again.
        popUp->addEventListener(Event::RESIZE, this, [this, popUp](Event&) { centerPopUp(popUp); });
        centerPopUp(popUp);
    }
    emit popUpsChanged();
    return popUp;
}

void PopUpManager::removePopUp(DisplayObject* popUp, bool dispose)
{
    const Entry* entry = entryOf(popUp);
    if (!entry)
        return;
    mChanging = true;
    forget(*entry);
    // forget() has taken the element out of mEntries, so entry must not be used from here on.
    removeChild(popUp, dispose);
    mChanging = false;
    emit popUpsChanged();
}

bool PopUpManager::isPopUp(const DisplayObject* object) const
{
    return entryOf(object) != nullptr;
}

bool PopUpManager::isTopLevelPopUp(const DisplayObject* popUp) const
{
    // The overlay test comes before the match, so a pop-up's own overlay does not count against
    // it. With A, then modal B, then non-modal C open, A gives false, B and C give true. An object
    // that is no pop-up gives false.
    bool after = false;
    for (const Entry& entry : mEntries) {
        if (after && entry.overlay)
            return false;
        after = after || entry.popUp == popUp;
    }
    return after;
}

QList<DisplayObject*> PopUpManager::popUps() const
{
    QList<DisplayObject*> list;
    for (const Entry& entry : mEntries)
        if (entry.popUp)
            list.append(entry.popUp);
    return list;
}

DisplayObject* PopUpManager::overlayOf(const DisplayObject* popUp) const
{
    const Entry* entry = entryOf(popUp);
    return entry ? entry->overlay.data() : nullptr;
}

void PopUpManager::centerPopUp(DisplayObject* popUp)
{
    if (!popUp)
        return;
    // The box may start away from the pop-up's own position, and subtracting its origin allows for
    // that. On a layer 800 wide, a pop-up at x 50 with a box from 40, 200 wide, moves to 50 + 300
    // - 40 = 310, so the box starts at 300. Rounding keeps the position on whole units.
    const QRectF box = popUp->bounds();
    popUp->setPos(std::round(popUp->x() + (width() - box.width()) / 2 - box.x()),
                  std::round(popUp->y() + (height() - box.height()) / 2 - box.y()));
}

void PopUpManager::childrenChanged()
{
    if (mChanging)
        return;
    // A pop-up that left the layer some other way (removed or disposed) takes its overlay along.
    mChanging = true;
    // A copy, because forget() removes elements from mEntries during the loop.
    const QList<Entry> entries = mEntries;
    bool gone = false;
    for (const Entry& entry : entries) {
        if (!entry.popUp || entry.popUp->parentObject() != this) {
            forget(entry);
            gone = true;
        }
    }
    mChanging = false;
    if (gone)
        emit popUpsChanged();
}

// Taken by value: removePopUp() passes an element of mEntries itself, which removeIf() would
// change or destroy while it is still being read.
void PopUpManager::forget(Entry entry)
{
    // Entries are matched by pop-up, so a destroyed one, now null, removes every entry with a null
    // pointer at once. The loop in childrenChanged() still visits each in its copy, so their
    // overlays are disposed too.
    mEntries.removeIf([&entry](const Entry& each) { return each.popUp == entry.popUp; });
    if (entry.popUp)
        entry.popUp->removeEventListeners(Event::RESIZE, this);
    if (entry.overlay)
        entry.overlay->dispose();
}

void PopUpManager::fitToStage()
{
    const Stage* owner = stage();
    if (!owner)
        return;
    // The layer's size comes first, since the overlays and the centring below are worked out from
    // it.
    setSize(owner->width(), owner->height());
    for (const Entry& entry : std::as_const(mEntries)) {
        if (entry.overlay)
            entry.overlay->setSize(width(), height());
        if (entry.centered)
            centerPopUp(entry.popUp);
    }
}

const PopUpManager::Entry* PopUpManager::entryOf(const DisplayObject* popUp) const
{
    // Without this test, null would match an entry whose pop-up has been destroyed.
    if (!popUp)
        return nullptr;
    for (const Entry& entry : mEntries)
        if (entry.popUp == popUp)
            return &entry;
    return nullptr;
}

} // namespace platform

#pragma once

#include "platform/engine/DisplayObject.h"

#include <QPointer>

#include <functional>

namespace platform {

// The pop-up layer of a stage: the stage's top child, above every screen and drawer. Pop-ups
// lie on it in the order they were opened, the newest on top. A modal pop-up has an overlay
// directly beneath it, across the whole stage, that swallows every touch meant for what lies
// below; the overlay is the pop-up's own (made by the factory given with it) or the default
// one, and it leaves the layer with its pop-up. A centred pop-up stays centred on the stage
// when its size or the stage's changes. A tap on a modal pop-up's overlay is told to the
// pop-up by OVERLAY_TRIGGERED (not bubbling); what it does is the pop-up's business.
// popUpsChanged tells of every pop-up that came or went.
class PopUpManager : public DisplayObject
{
    Q_OBJECT
public:
    using OverlayFactory = std::function<DisplayObject*()>;

    static const QString OVERLAY_TRIGGERED;

    // The layer of the stage, made on first use; null without a stage.
    static PopUpManager* forStage(Stage* stage);
    // The layer of the stage made last (Stage::current()).
    static PopUpManager* current();

    // The overlay of modal pop-ups that bring none of their own: the theme's
    // (ToolkitDefaults::popUpOverlayFactory), else a clear veil (Quad::veil).
    static DisplayObject* makeDefaultOverlay();

    DisplayObject* addPopUp(DisplayObject* popUp, bool isModal = true, bool isCentered = true,
                            const OverlayFactory& overlayFactory = {});
    // Takes the pop-up and its overlay off the layer; the overlay is disposed, the pop-up only
    // when asked.
    void removePopUp(DisplayObject* popUp, bool dispose = false);

    bool isPopUp(const DisplayObject* object) const;
    // No modal pop-up was opened after it.
    bool isTopLevelPopUp(const DisplayObject* popUp) const;
    // Oldest first.
    QList<DisplayObject*> popUps() const;
    int popUpCount() const { return int(mEntries.size()); }
    DisplayObject* overlayOf(const DisplayObject* popUp) const;
    void centerPopUp(DisplayObject* popUp);

    // The open pop-ups of a class, oldest first, and the oldest of them.
    template <class T> QList<T*> popUpsOf() const
    {
        QList<T*> found;
        for (DisplayObject* popUp : popUps())
            if (auto* typed = dynamic_cast<T*>(popUp))
                found.append(typed);
        return found;
    }
    template <class T> T* findPopUp() const
    {
        const QList<T*> found = popUpsOf<T>();
        return found.isEmpty() ? nullptr : found.first();
    }

signals:
    void popUpsChanged();

protected:
    void childrenChanged() override;

private:
    struct Entry
    {
        QPointer<DisplayObject> popUp;
        QPointer<DisplayObject> overlay;
        bool centered = false;
    };

    explicit PopUpManager(Stage* stage);
    void fitToStage();
    // Drops the entry and disposes its overlay.
    void forget(Entry entry);
    const Entry* entryOf(const DisplayObject* popUp) const;

    QList<Entry> mEntries;
    bool mChanging = false;
};

} // namespace platform

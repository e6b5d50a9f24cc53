#pragma once

#include "models/MenuTileItem.h"
#include "platform/toolkit/LayoutGroupListItemRenderer.h"

#include <QPointF>

namespace platform {
class DisplayObject;
class Image;
class Label;
class TapRecognizer;
} // namespace platform

namespace app {

class MenuPicture;

// What every tile of a menu level shares: a card with the common shadow, the picture, the
// name and, where the layout has one, the description; the tap zone that the tile sets; and
// the reports it sends on its list ({operation, item: its record}, not bubbling, no screen
// id), only while it belongs to one, with the record as the tile was given it. Subclasses lay the parts out
// in fillTile(), run at every commit.
class MenuTile : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    const MenuTileItem& item() const { return mItem; }
    MenuPicture* picture() const { return mPicture; }
    platform::Label* nameLabel() const { return mName; }
    // Null in layout 1.
    platform::Label* descriptionLabel() const { return mDescription; }

    void setOwner(platform::ListBase* owner) override;

    // The label's height once measured at the width.
    static qreal measure(platform::Label* label, qreal width);

protected:
    explicit MenuTile(bool withDescription);

    // Lays the tile out for mItem; the tile's width is set, its height is the subclass's.
    virtual void fillTile() = 0;
    // The tile's record as a menu tile's (a present's record carries more).
    virtual MenuTileItem readItem() const;
    // Whether a touch at the point (the tile's own coordinates) opens the card.
    virtual bool opensAt(const QPointF& local) const = 0;

    void commitData() override;
    void report(const QString& operation);
    // The card behind the parts, sized to the tile.
    void fitCard();
    // The top of a layout-1 tile: the tile a column wide, the picture boxed from its size,
    // the name under it (as high as the account says, when it does). Gives where the next
    // part goes.
    qreal placeColumnTop();

    static constexpr qreal COLUMN_INSET = 8;

    MenuTileItem mItem;

private:
    platform::Image* mShadow;
    platform::Image* mCard;
    MenuPicture* mPicture;
    platform::Label* mName;
    platform::Label* mDescription = nullptr;
};

} // namespace app

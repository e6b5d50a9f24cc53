#pragma once

#include "controls/fragments/HomeSection.h"

#include <QJsonObject>

namespace platform {
class Label;
class LayoutGroup;
} // namespace platform

namespace app {

class MainLoyaltyPresentsRenderer;

// The ways to earn points on the loyalty tab: the account's {"title", "childrens": tiles} as
// square tiles two to a row. A tap acts by the tile's "id": "invite", "friendFirstBuy" and
// "sharefriends" hand the invitation text to the share sheet (on a phone, with an invitation
// link); "birthday" sends the tile's record with operation "BIRTHDAY"; "group" lets the guest
// pick a network (SharedPopup, "vk" only) and then a restaurant point with a group there
// (SearchDrawer), and sends {operation "JOIN_GROUP", item: the point, socialNetwork}. Tiles are
// reused by position; the block is absent without a tile.
class MainLoyaltyPresentsFragment : public HomeSection
{
    Q_OBJECT
public:
    static constexpr qreal MARGIN = 8;

    explicit MainLoyaltyPresentsFragment(qreal width);

    void setData(const QJsonObject& data);
    void commitData() override;

    // The side of a tile in an area of that width: whole((width - 24) / 2).
    static qreal tileSide(qreal areaWidth);
    // The invitation text with its first link, client id and code placeholders filled, in
    // that order.
    static QString invitationText();

    int tileCount() const { return mTiles.size(); }
    MainLoyaltyPresentsRenderer* tileAt(int index) const { return mTiles.at(index); }
    platform::Label* title() const { return mTitle; }
    // The operation of the last tapped tile.
    const QString& lastOperation() const { return mOperation; }

protected:
    void build() override;
    void draw() override;

private:
    void tileTriggered(MainLoyaltyPresentsRenderer* tile);
    void share();
    void chooseNetwork();
    void choosePoint(const QString& network);

    QJsonObject mData;
    bool mHasData = false;
    QString mOperation;
    QString mNetwork;
    platform::Label* mTitle = nullptr;
    QList<MainLoyaltyPresentsRenderer*> mTiles;
};

} // namespace app

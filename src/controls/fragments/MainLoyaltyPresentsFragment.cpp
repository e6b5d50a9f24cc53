/*
 * Shows the ways to earn points as a two-column grid of tiles and starts the action that belongs
 * to a tapped tile's id. Invite and share tiles open the share sheet, the birthday tile sends its
 * record as an event, and the group tile leads through a popup for the network and a drawer for
 * the point before an event is sent. mOperation and mNetwork carry the choice from one step to the
 * next, as the answers arrive later through listeners.
 */
#include "controls/fragments/MainLoyaltyPresentsFragment.h"

#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/SearchDrawer.h"
#include "controls/popups/SharedPopup.h"
#include "controls/renderers/MainLoyaltyPresentsRenderer.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/device/ShareSheet.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Patterns.h"
#include "values/Socials.h"

#include <QJsonArray>

#include <cmath>

namespace app {

using common::LocaleManager;
using common::Loose;

namespace {

const QString OPERATION = QStringLiteral("operation");

// A field counts as present only if its text form is not empty.
bool hasField(const QJsonObject& point, const QString& key)
{
    return !Loose::toText(point.value(key)).isEmpty();
}

} // namespace

MainLoyaltyPresentsFragment::MainLoyaltyPresentsFragment(qreal width) : HomeSection(width) {}

qreal MainLoyaltyPresentsFragment::tileSide(qreal areaWidth)
{
    // Two tiles and three margins fill a row, rounded down to whole units. With a margin of 8, an
    // area 321 wide gives floor(297 / 2) = 148.
    return std::floor((areaWidth - 3 * MARGIN) / 2);
}

void MainLoyaltyPresentsFragment::build()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    mTitle->setWordWrap(true);
    addChild(mTitle);
}

void MainLoyaltyPresentsFragment::setData(const QJsonObject& data)
{
    mData = data;
    mHasData = true;
    commitData();
}

void MainLoyaltyPresentsFragment::commitData()
{
    // Visibility is not checked here, because this method sets it: a section hidden by an empty
    // list must be able to come back when records arrive.
    if (!isBuilt() || !mHasData)
        return;
    mTitle->setText(LocaleManager::getTranslate(Loose::toText(mData.value("title"))));
    const QJsonArray records = mData.value("childrens").toArray();
    // Tiles are added when the list grows and are not removed when it shrinks. Going from four
    // records to two hides the last two tiles, which a longer list uses again with their listeners
    // in place.
    while (mTiles.size() < records.size()) {
        auto* tile = new MainLoyaltyPresentsRenderer;
        tile->addEventListener(platform::Event::TRIGGERED, this,
                               [this, tile](platform::Event&) { tileTriggered(tile); });
        addChild(tile);
        mTiles.append(tile);
    }
    for (int index = 0; index < mTiles.size(); ++index) {
        const bool shown = index < records.size();
        mTiles[index]->setVisible(shown);
        if (shown)
            mTiles[index]->setData(records.at(index).toObject());
    }
    setVisible(!records.isEmpty());
    // Leaving the layout as well as hiding keeps an empty section from taking up room.
    setIncludeInLayout(!records.isEmpty());
    invalidate(Invalidation::Size);
}

void MainLoyaltyPresentsFragment::draw()
{
    if (!mTitle)
        return;
    mTitle->setWidth(width());
    mTitle->validate();
    const qreal top = mTitle->height();
    qreal bottom = top;
    // At three margins or less the side would be zero or negative, so no tile is placed and the
    // section ends under its title.
    if (width() > 3 * MARGIN) {
        const qreal side = tileSide(width());
        int shown = 0;
        for (MainLoyaltyPresentsRenderer* tile : std::as_const(mTiles)) {
            if (!tile->isVisible())
                continue;
            // Only visible tiles are counted. The third one has shown = 2, which gives row 1 and
            // column 0.
            const int row = shown / 2;
            const int column = shown % 2;
            tile->setSize(side, side);
            tile->setPos(MARGIN + column * (side + MARGIN), top + MARGIN + row * (side + MARGIN));
            // The last visible tile sets the bottom, also when it stands alone in its row.
            bottom = tile->y() + side + MARGIN;
            ++shown;
        }
    }
    saveMeasurements(width(), bottom);
}

void MainLoyaltyPresentsFragment::tileTriggered(MainLoyaltyPresentsRenderer* tile)
{
    // An id that matches none of the constants does nothing.
    const QString id = Loose::toText(tile->data().value("id"));
    if (id == Constants::loyaltyPresentInvite || id == Constants::loyaltyPresentFriendFirstBuy) {
        mOperation = Operations::INVITE;
        share();
    } else if (id == Constants::loyaltyPresentBirthday) {
        mOperation = Operations::BIRTHDAY;
        QVariantMap record = tile->data().toVariantMap();
        // The tile's record is copied and the operation put in beside its own fields, replacing
        // any "operation" it already had.
        record.insert(OPERATION, Operations::BIRTHDAY);
        dispatchEventWith(common::CustomEvent::EVENT, false, record);
    } else if (id == Constants::loyaltyPresentShareFriends) {
        mOperation = Operations::SHARE;
        share();
    } else if (id == Constants::loyaltyPresentGroup) {
        mOperation = Operations::JOIN_GROUP;
        chooseNetwork();
    }
}

QString MainLoyaltyPresentsFragment::invitationText()
{
    const QString clientId = User::client().id;
    QString text = LocaleManager::getTranslate(Place::inviteText());
    // The address goes in before the ids, so a pattern that it brings into the text can still be
    // filled by the steps after it. The client's id serves for both CLIENT_ID and CODE.
    text = Patterns::replaceFirst(text, Patterns::INVITATION_URL, Place::inviteUrl());
    text = Patterns::replaceFirst(text, Patterns::CLIENT_ID, clientId);
    return Patterns::replaceFirst(text, Patterns::CODE, clientId);
}

void MainLoyaltyPresentsFragment::share()
{
    // Nothing is shared off a mobile device or when the place has no invitation address.
    if (!common::Device::isMobile() || Place::inviteUrl().isEmpty())
        return;
    platform::ShareSheet::share(invitationText());
}

void MainLoyaltyPresentsFragment::chooseNetwork()
{
    QStringList networks;
    // Networks other than VK are left out of the popup, even if the place lists them.
    for (const QJsonValue network : Place::socialNetworks())
        if (network.toString() == Socials::VK)
            networks.append(Socials::VK);
    auto* popup =
        new SharedPopup(LocaleManager::getTranslate(QStringLiteral("POPUP_SHARED_TITLE_JOIN")),
                        LocaleManager::getTranslate(QStringLiteral("POPUP_SHARED_TEXT_JOIN")), networks);
    popup->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        const QVariantMap report = event.data().toMap();
        // The report counts only while the group tile is still the last operation started here.
        if (report.value(OPERATION).toString() == Operations::SHARE && mOperation == Operations::JOIN_GROUP)
            choosePoint(report.value(QStringLiteral("item")).toMap().value(QStringLiteral("id")).toString());
    });
}

void MainLoyaltyPresentsFragment::choosePoint(const QString& network)
{
    // The drawer answers later, and its listener needs the network for the event.
    mNetwork = network;
    QJsonArray candidates;
    for (const QJsonValue point : Place::points())
        if (hasField(point.toObject(), network + QStringLiteral("Id")) &&
            hasField(point.toObject(), network + QStringLiteral("GroupId")))
            candidates.append(point);
    auto* drawer = new SearchDrawer(
        candidates, Operations::JOIN_GROUP,
        LocaleManager::getTranslate(QStringLiteral("SCREEN_MAIN_LOYALTY_PRESENTS_CHOICE_DRAWER_TITLE_JOIN")));
    drawer->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        const QVariantMap report = event.data().toMap();
        // A DESTROY report is not passed on; any other is sent as the chosen point.
        if (report.value(OPERATION).toString() == Operations::DESTROY)
            return;
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{OPERATION, Operations::JOIN_GROUP},
                                      {QStringLiteral("item"), report.value(QStringLiteral("item"))},
                                      {QStringLiteral("socialNetwork"), mNetwork}});
    });
}

} // namespace app

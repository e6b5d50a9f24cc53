#pragma once

#include "common/controls/renderers/BaseListItemRenderer.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <memory>

namespace platform {
class Button;
class Label;
class LayoutGroup;
class List;
} // namespace platform

namespace app {

class GrayQuietButtonRenderer;
class MainAboutInfoRenderer;
class MainAboutLinkFragment;
class MainAboutRendererWorkFragment;
class ShadowedCard;

// A restaurant's card on the about tab: its name; its contacts (the address row, the phone row,
// which dials, a row of buttons for the web and social links it has, and, in editions that have
// one, the edition's own link block), hidden as a whole when it has none; its opening hours;
// its information blocks; and a strip of its gallery's thumbnails, which opens the gallery on
// the tapped one. Data: one point record of the menu data. Everything, down to the number of
// link buttons, is set anew from each point. Links open through ExternalLinks: a page's text
// as a web address (http:// in front when it starts with no web scheme), the e-mail only as a
// plain address.
class MainAboutRenderer : public common::BaseListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal PADDING = 16;
    static constexpr qreal GAP = 8;
    static constexpr qreal LINK_SIDE = 40;
    static constexpr quint32 VK_COLOR = 0x4C76A0;
    static constexpr quint32 FB_COLOR = 0x4166B6;
    // The link fields in the order of their buttons.
    static const QStringList LINK_KINDS;

    // The strip's height for a stage width: 0.75 of it times 0.22 on a tablet, 0.27 on a phone;
    // thumbnails int(1.33 of that) wide.
    static qreal stripHeight(qreal stageWidth, bool tablet);
    static qreal thumbnailWidth(qreal stripHeight);

    MainAboutRenderer();
    ~MainAboutRenderer() override;

    // The link kinds the point has, in button order.
    const QStringList& linkKinds() const { return mKinds; }
    const QList<platform::Button*>& linkButtons() const { return mButtons; }
    platform::Label* nameLabel() const { return mName; }
    GrayQuietButtonRenderer* addressRow() const { return mAddress; }
    GrayQuietButtonRenderer* phoneRow() const { return mPhone; }
    platform::LayoutGroup* linksRow() const { return mLinks; }
    MainAboutLinkFragment* linkBlock() const { return mLinkBlock; }
    MainAboutRendererWorkFragment* hours() const { return mWork; }
    const QList<MainAboutInfoRenderer*>& infoBlocks() const { return mInfos; }
    platform::List* gallery() const { return mGallery; }
    bool showsContacts() const { return mShowsContacts; }

protected:
    void commitData() override;
    void updateChildrenLayout() override;

private:
    void fillLinks(const QJsonObject& point);
    void fillInfos(const QJsonArray& infos);
    void fillGallery(const QJsonArray& gallery);
    void openLink(int position);
    void partResized();

    QJsonObject mPoint;
    std::unique_ptr<ShadowedCard> mCard;
    platform::Label* mName;
    GrayQuietButtonRenderer* mAddress;
    GrayQuietButtonRenderer* mPhone;
    platform::LayoutGroup* mLinks;
    QList<platform::Button*> mButtons;
    QStringList mKinds;
    MainAboutLinkFragment* mLinkBlock = nullptr;
    MainAboutRendererWorkFragment* mWork;
    QList<MainAboutInfoRenderer*> mInfos;
    platform::List* mGallery;
    bool mShowsContacts = false;
    bool mLayingOut = false;
};

} // namespace app

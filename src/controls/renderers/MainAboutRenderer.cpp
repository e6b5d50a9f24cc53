/*
 * Builds a card from one point record and stacks its parts in a column. The constructor makes the
 * fixed parts and their listeners; commitData() stores the record in mPoint, refills the parts,
 * hides an empty address, phone, link row or gallery, and asks for a layout. Link buttons and
 * information blocks are pools, grown or trimmed to the record's counts. Tap handlers read mPoint
 * and mKinds when they run, so they act on the current record. updateChildrenLayout() places the
 * visible parts and saves the height.
 */
#include "controls/renderers/MainAboutRenderer.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ShadowedCard.h"
#include "controls/fragments/MainAboutLinkFragment.h"
#include "controls/fragments/MainAboutRendererWorkFragment.h"
#include "controls/popups/PopupFactories.h"
#include "controls/renderers/GrayQuietButtonRenderer.h"
#include "controls/renderers/MainAboutGalleryRenderer.h"
#include "controls/renderers/MainAboutInfoRenderer.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "utils/ExternalLinks.h"
#include "values/Constants.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <cmath>

namespace app {

using common::LocaleManager;
using common::Loose;

namespace {

// Each string is both a link kind and the name of the record's field that holds the link.
const QString SITE = QStringLiteral("site");
const QString EMAIL = QStringLiteral("email");
const QString VK = QStringLiteral("vk");
const QString OK = QStringLiteral("ok");
const QString FB = QStringLiteral("fb");
const QString INSTAGRAM = QStringLiteral("instagram");

const platform::Texture& iconOf(const QString& kind)
{
    if (kind == SITE)
        return Assets::aboutSiteTexture;
    if (kind == EMAIL)
        return Assets::aboutEmailTexture;
    if (kind == VK)
        return Assets::aboutVkTexture;
    if (kind == OK)
        return Assets::aboutOkTexture;
    if (kind == FB)
        return Assets::aboutFbTexture;
    // Reached by INSTAGRAM, and by a kind added to LINK_KINDS without a branch of its own above.
    return Assets::aboutInstagramTexture;
}

// VK and FB get their own colours only while the constant's switch is on; otherwise they take the
// accent colour like the other kinds.
QRgb tintOf(const QString& kind)
{
    if (Constants::isEnabledMainAboutRendererSocialsSeparateColors()) {
        if (kind == VK)
            return MainAboutRenderer::VK_COLOR;
        if (kind == FB)
            return MainAboutRenderer::FB_COLOR;
    }
    return AppTheme::color(ColorName::accent);
}

// Sets both flags together so that a hidden part neither draws nor claims room in a layout that
// honours the second one. The card's own layout tests only isVisible().
void setShown(platform::DisplayObject* part, bool shown)
{
    part->setVisible(shown);
    part->setIncludeInLayout(shown);
}

} // namespace

// Must stay below the constants it copies: globals of one source file are initialised in the order
// of their definitions.
const QStringList MainAboutRenderer::LINK_KINDS{SITE, EMAIL, VK, OK, FB, INSTAGRAM};

// A phone stage 400 wide gives 400 * 0.75 * 0.27 = 81, and thumbnailWidth(81) is floor(107.73) =
// 107.
qreal MainAboutRenderer::stripHeight(qreal stageWidth, bool tablet)
{
    return stageWidth * 0.75 * (tablet ? 0.22 : 0.27);
}

qreal MainAboutRenderer::thumbnailWidth(qreal stripHeight)
{
    return std::floor(stripHeight * 1.33);
}

MainAboutRenderer::MainAboutRenderer()
    : mCard(std::make_unique<ShadowedCard>(this)), mName(new platform::Label),
      mAddress(new GrayQuietButtonRenderer), mPhone(new GrayQuietButtonRenderer),
      mLinks(new platform::LayoutGroup), mWork(new MainAboutRendererWorkFragment),
      mGallery(new platform::List)
{
    mName->setStyleName(AppTheme::STYLE_LABEL_LARGE_BOLD);
    mName->setWordWrap(true);
    addChild(mName);
    addChild(mAddress);
    mPhone->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        ExternalLinks::dial(Loose::toText(mPoint[QStringLiteral("phone")]));
    });
    addChild(mPhone);
    mLinks->setLayout(common::HorizontalLayoutBuilder().setGap(GAP).build());
    addChild(mLinks);
    // When the switch is off mLinkBlock stays null, so later uses test it first. Its data does not
    // come from the point record, which is why it is set once here and not in commitData().
    if (Constants::isEnabledSeparateMainAboutRendererLinkButton()) {
        mLinkBlock = new MainAboutLinkFragment;
        mLinkBlock->setData(Constants::separateMainAboutRendererLinkButtonData());
        addChild(mLinkBlock);
    }
    mWork->addEventListener(platform::Event::RESIZE, this, [this](platform::Event&) { partResized(); });
    addChild(mWork);

    // The stage is measured only at construction; the strip and its thumbnails keep these sizes
    // for the card's life.
    const qreal strip = stripHeight(common::Device::stageWidth(), common::Device::isTablet());
    const qreal thumbnail = thumbnailWidth(strip);
    mGallery->setLayout(common::HorizontalLayoutBuilder().setGap(GAP).setPaddingTop(GAP).build());
    mGallery->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    mGallery->setSelectable(false);
    mGallery->setHeight(strip);
    // The layout's top padding takes GAP of the strip, so a strip of 81 holds tiles 73 high. Both
    // sizes are captured by value because the factory can run after these locals are gone.
    mGallery->setItemRendererFactory(
        [thumbnail, strip] { return new MainAboutGalleryRenderer(thumbnail, strip - GAP); });
    mGallery->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event& event) {
        // The event carries the tapped thumbnail's item, including the "index" that fillGallery()
        // added, which tells the popup where to start in "arr".
        const QVariantMap item = event.data().toMap();
        PopupFactories::open(Screens::POPUP_GALLERY,
                             QVariantMap{{QStringLiteral("id"), item.value(QStringLiteral("id"))},
                                         {QStringLiteral("index"), item.value(QStringLiteral("index"))},
                                         {QStringLiteral("arr"),
                                          mPoint[QStringLiteral("gallery")].toArray().toVariantList()}});
    });
    addChild(mGallery);
}

MainAboutRenderer::~MainAboutRenderer() = default;

void MainAboutRenderer::commitData()
{
    mPoint = QJsonObject::fromVariantMap(data().toMap());
    mName->setText(LocaleManager::getTranslate(Loose::toText(mPoint[QStringLiteral("name")])));
    const QString address = LocaleManager::getTranslate(Loose::toText(mPoint[QStringLiteral("address")]));
    mAddress->setData(
        QVariantMap{{QStringLiteral("label"), address},
                    {QStringLiteral("icon"), QVariant::fromValue(Assets::aboutAddressTexture.texture())}});
    setShown(mAddress, !address.isEmpty());
    const QString phone = Loose::toText(mPoint[QStringLiteral("phone")]);
    mPhone->setData(
        QVariantMap{{QStringLiteral("label"), phone},
                    {QStringLiteral("icon"), QVariant::fromValue(Assets::aboutPhoneTexture.texture())}});
    setShown(mPhone, !phone.isEmpty());
    fillLinks(mPoint);
    // Has to follow fillLinks(), which rebuilds mKinds: a record with a site but no address or
    // phone still shows its contacts.
    mShowsContacts = !address.isEmpty() || !phone.isEmpty() || !mKinds.isEmpty();
    if (mLinkBlock)
        setShown(mLinkBlock, mShowsContacts);
    mWork->setData(mPoint[QStringLiteral("worktime")].toArray());
    fillInfos(mPoint[QStringLiteral("info")].toArray());
    fillGallery(mPoint[QStringLiteral("gallery")].toArray());
    invalidate(Invalidation::Layout);
}

// Keeps mKinds and mButtons equal in length, so one position names the same link in both. A record
// with only "vk" and "site" filled gives the kinds {site, vk}, in LINK_KINDS order, and two
// buttons.
void MainAboutRenderer::fillLinks(const QJsonObject& point)
{
    mKinds.clear();
    for (const QString& kind : LINK_KINDS)
        if (!Loose::toText(point[kind]).isEmpty())
            mKinds.append(kind);
    // Trimming from the end leaves the remaining buttons at the positions their listeners
    // captured, and takeLast() drops the pointer from the list before the button is disposed.
    while (mButtons.size() > mKinds.size())
        mButtons.takeLast()->dispose();
    while (mButtons.size() < mKinds.size()) {
        auto* button = new platform::Button;
        button->setStyleName(AppTheme::STYLE_BUTTON_GRAY_QUIET);
        button->setSize(LINK_SIDE, LINK_SIDE);
        button->setDefaultIcon(new platform::Image);
        // The listener captures the position, not the kind, because a reused button may stand for
        // another kind in the next record.
        const int position = int(mButtons.size());
        button->addEventListener(platform::Event::TRIGGERED, this,
                                 [this, position](platform::Event&) { openLink(position); });
        mLinks->addChild(button);
        mButtons.append(button);
    }
    // The card fills as it validates on the stage, so a new button has had its style by now;
    // the button's own tint, not its icon's colour, outlasts the style's tint at each redraw.
    for (int position = 0; position < mKinds.size(); ++position) {
        platform::Button* button = mButtons.at(position);
        // The unchecked cast relies on the platform::Image given to each button as its default
        // icon above; another icon type there would break it.
        auto* icon = static_cast<platform::Image*>(button->defaultIcon());
        icon->setTexture(iconOf(mKinds.at(position)));
        icon->readjustSize();
        button->setIconTint(tintOf(mKinds.at(position)));
    }
    setShown(mLinks, !mKinds.isEmpty());
}

void MainAboutRenderer::openLink(int position)
{
    // A position beyond the current kinds is ignored, since at() needs a valid index.
    if (position >= mKinds.size())
        return;
    const QString& kind = mKinds.at(position);
    const QString text = Loose::toText(mPoint[kind]);
    if (kind == EMAIL)
        ExternalLinks::mail(text);
    else
        ExternalLinks::openPage(text);
}

void MainAboutRenderer::fillInfos(const QJsonArray& infos)
{
    // Blocks are reused from the front, and a reused block keeps its open flag when its data
    // changes. Going from three infos to two disposes the third block and refills the first two.
    while (mInfos.size() > infos.size())
        mInfos.takeLast()->dispose();
    while (mInfos.size() < infos.size()) {
        auto* info = new MainAboutInfoRenderer;
        info->addEventListener(platform::Event::RESIZE, this, [this](platform::Event&) { partResized(); });
        addChild(info);
        mInfos.append(info);
    }
    for (int index = 0; index < infos.size(); ++index)
        mInfos.at(index)->setData(infos.at(index).toObject().toVariantMap());
}

void MainAboutRenderer::fillGallery(const QJsonArray& gallery)
{
    QVariantList thumbnails;
    for (int index = 0; index < gallery.size(); ++index) {
        QVariantMap item = gallery.at(index).toObject().toVariantMap();
        // The position goes into a copy of the item, so the gallery array in mPoint stays as it
        // came.
        item.insert(QStringLiteral("index"), index);
        thumbnails.append(item);
    }
    mGallery->setDataProvider(std::make_shared<platform::ListCollection>(thumbnails));
    // A reused card would otherwise start the new gallery at the previous one's scroll offset.
    mGallery->setHorizontalScrollPosition(0);
    setShown(mGallery, !thumbnails.isEmpty());
}

// Answers RESIZE from the hours fragment and the information blocks. Validating those parts during
// the card's own layout can raise the same event, and without the mLayingOut check a layout pass
// could keep asking for another. A card whose owner is not a List with a data provider only lays
// itself out again.
void MainAboutRenderer::partResized()
{
    // A part that grew or shrank by itself (an information block opening): the card follows and
    // its list measures the row again.
    if (mLayingOut)
        return;
    invalidate(Invalidation::Layout);
    if (auto* list = qobject_cast<platform::List*>(owner()); list && list->dataProvider())
        list->dataProvider()->updateItemAt(index());
}

void MainAboutRenderer::updateChildrenLayout()
{
    const qreal width = this->width();
    // Without a width there is nothing to measure against. The return comes before mLayingOut is
    // set, so the flag cannot stay on and silence partResized().
    if (width <= 0)
        return;
    mLayingOut = true;
    const qreal inner = width - 2 * PADDING;
    qreal y = PADDING;
    // A hidden part takes neither room nor a gap. A visible one gets its width and is validated
    // before its height is read, because wrapped text is only as high as its width makes it.
    const auto place = [&](platform::DisplayObject* part, qreal gapAfter = GAP) {
        if (!part->isVisible())
            return;
        part->setWidth(inner);
        if (auto* control = qobject_cast<platform::Control*>(part))
            control->validate();
        part->setPos(PADDING, y);
        y += part->height() + gapAfter;
    };
    place(mName);
    if (mShowsContacts) {
        place(mAddress, 0);
        place(mPhone, 0);
        // The link row is placed by hand so that it keeps its own width; place() would set it to
        // the inner width.
        if (mLinks->isVisible()) {
            mLinks->validate();
            mLinks->setPos(PADDING, y);
            y += mLinks->height() + GAP;
        }
        if (mLinkBlock)
            place(mLinkBlock);
    }
    place(mWork, 2 * GAP);
    for (MainAboutInfoRenderer* info : std::as_const(mInfos))
        place(info);
    place(mGallery);
    // y stands one GAP past the last part, and that gap is exchanged for the bottom padding. With
    // a name 20 high, no contacts, hours of 100, one block of 24 and no gallery, y runs 16, 44,
    // 160, 192 and the card ends at 192 - 8 + 16 = 200.
    const qreal bottom = y - GAP + PADDING;
    mCard->place(QRectF(0, 0, width, bottom));
    saveMeasurements(width, bottom);
    mLayingOut = false;
}

} // namespace app

/*
 * Offers a row of network buttons under a title and a text, and reports the chosen one with the
 * SHARE operation; the sharing itself is not done here. The constructor stores the texts and
 * network ids, initialize() builds the controls, and commitData() fills them. A tap passes its
 * data through mChosen, which reportFields() reads to add the "item" field.
 */
#include "controls/popups/SharedPopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/SharedButtonRenderer.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Operations.h"
#include "values/Screens.h"
#include "values/Socials.h"

namespace app {

using common::AnchorLayoutDataBuilder;

namespace {
constexpr qreal GAP = 16;
constexpr qreal BUTTON_GAP = 12;
} // namespace

SharedPopup::SharedPopup(const QString& title, const QString& text, const QStringList& networks)
    : DialogPopup(Screens::POPUP_SHARE), mTitleText(title), mText(text), mNetworkIds(networks)
{
    setWidth(dialogWidth());
    openDialog();
}

// An id that matches none of these gives an empty texture; commitData() still makes an entry for
// it.
platform::Texture SharedPopup::iconFor(const QString& network)
{
    if (network == Socials::EMAIL)
        return Assets::shareEmailTexture;
    if (network == Socials::FB)
        return Assets::shareFbTexture;
    if (network == Socials::OK)
        return Assets::shareOkTexture;
    if (network == Socials::SMS)
        return Assets::shareSmsTexture;
    if (network == Socials::VK)
        return Assets::shareVkTexture;
    return {};
}

void SharedPopup::initialize()
{
    buildCard();
    mTitle =
        addTitle(AppTheme::STYLE_LABEL_TITLE_BOLD, AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());
    mTextLabel =
        addTitle(AppTheme::STYLE_LABEL_REGULAR,
                 AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mTitle).build());
    // Each part is anchored to the one above it, so title, text, networks and buttons must be
    // created in this order.
    mNetworks = new platform::List;
    mNetworks->setLayout(common::HorizontalLayoutBuilder()
                             .setGap(BUTTON_GAP)
                             .setHorizontalAlign(platform::HorizontalAlign::Center)
                             .build());
    mNetworks->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mNetworks->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    mNetworks->setItemRendererFactory([] { return new SharedButtonRenderer; });
    // Scrolling is off in both directions, so the list gets the fixed height of one button.
    mNetworks->setHeight(SharedButtonRenderer::SIZE);
    mNetworks->setLayoutData(
        AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mTextLabel).build());
    mNetworks->addEventListener(platform::Event::TRIGGERED, this, &SharedPopup::network_triggeredHandler);
    addChild(mNetworks);
    mButtons = addButtons(mNetworks, GAP);
    // The operation is not looked at, because commitData() supplies a single button, which closes.
    mButtons->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { hide(); });
    setBuilt();
    commitData();
}

void SharedPopup::commitData()
{
    // The labels and lists do not exist until initialize() has run; before that there is nothing
    // to fill.
    if (!isBuilt())
        return;
    mTitle->setText(mTitleText);
    mTextLabel->setText(mText);
    QVariantList items;
    for (const QString& id : std::as_const(mNetworkIds))
        items.append(QVariantMap{{QStringLiteral("id"), id},
                                 {QStringLiteral("icon"), QVariant::fromValue(iconFor(id))}});
    mNetworks->setDataProvider(std::make_shared<platform::ListCollection>(items));
    mButtons->setDataProvider({QVariantMap{
        {"label", common::LocaleManager::getTranslate(QStringLiteral("POPUP_SHARED_BUTTON_DESTROY"))},
        {"operation", Operations::DESTROY}}});
}

// Adds the field only while a choice is held, so a report made at another time, such as the one on
// closing, carries no "item".
QVariantMap SharedPopup::reportFields() const
{
    return mChosen.isValid() ? QVariantMap{{QStringLiteral("item"), mChosen}} : QVariantMap();
}

void SharedPopup::network_triggeredHandler(platform::Event& event)
{
    if (isClosing())
        return;
    // The choice is held just for the length of this report. It must be set before report() and
    // cleared before hide(), or the network would also turn up in a later report.
    mChosen = event.data();
    report(Operations::SHARE);
    mChosen = QVariant();
    hide();
}

} // namespace app

/*
 * Builds a drawer row once and refills it whenever new data comes. initialize() lays out the parts
 * each row has, the background, icon and title, while commitData() reads the entry map and sets
 * icon, title and caption. The caption label is made and removed on demand by showCaption(), so
 * one renderer can pass from an entry with a text to one without.
 */
#include "controls/drawers/NavigationDrawerRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/managers/ApiManager.h"
#include "controls/renderers/PressedBackground.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "theme/RendererStyleSlots.h"

#include <QUrl>

namespace app {

using common::AnchorLayoutDataBuilder;

platform::StyleProviderSlot& NavigationDrawerRenderer::globalStyleProvider()
{
    return RendererStyleSlots::navigationDrawerRenderer();
}

void NavigationDrawerRenderer::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    // The same image is the row's skin and the one handed to PressedBackground, so the press
    // effect works on what the row already shows.
    mBackground = new platform::Image(Assets::buttonGrayQuietDownTexture);
    setBackgroundSkin(mBackground);
    new PressedBackground(this, mBackground);

    mIcon = new platform::ImageLoader;
    mIcon->setSize(ICON_SIZE, ICON_SIZE);
    mIcon->setColor(AppTheme::color(ColorName::accent));
    mIcon->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, EDGE, NAN, 0).build());
    addChild(mIcon);

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_DRAWER_TEXT);
    // TEXT_LEFT clears the icon: 16 of edge plus 24 of icon ends at 40, so the title starts 16
    // further on, at 56. NAN leaves a side unanchored and the closing 0 centres the title
    // vertically.
    mTitle->setLayoutData(AnchorLayoutDataBuilder(NAN, EDGE, NAN, TEXT_LEFT, NAN, 0).build());
    addChild(mTitle);

    new platform::TapRecognizer(this);
}

void NavigationDrawerRenderer::commitData()
{
    // The icon and labels don't exist before initialize(), and without data there is nothing to
    // show.
    if (!mTitle || !data().isValid())
        return;
    const QVariantMap entry = data().toMap();
    const QVariant icon = entry.value(QStringLiteral("icon"));
    // An information link's icon is an address of the menu data, which the loader fetches by
    // itself: only one the transport allows.
    const QUrl address(icon.toString());
    // The last branch sets an empty texture, so a refilled row does not keep the icon of its
    // previous entry.
    if (icon.userType() == qMetaTypeId<platform::Texture>())
        mIcon->setSource(icon.value<platform::Texture>());
    else if (common::ApiManager::isAllowedAddress(address))
        mIcon->setSource(address);
    else
        mIcon->setSource(platform::Texture());
    mTitle->setText(entry.value(QStringLiteral("title")).toString());
    // A missing "text" becomes a null string, which showCaption() takes as no caption; an empty
    // but non-null text still gets a label.
    showCaption(entry.contains(QStringLiteral("text")) ? entry.value(QStringLiteral("text")).toString()
                                                       : QString());
}

void NavigationDrawerRenderer::showCaption(const QString& text)
{
    if (text.isNull()) {
        if (mCaption)
            removeChild(mCaption, true);
        // Cleared so that caption() reports null and the next text makes a new label.
        mCaption = nullptr;
        return;
    }
    if (!mCaption) {
        mCaption = new platform::Label;
        mCaption->setStyleName(AppTheme::STYLE_LABEL_CAPTION_GRAY);
        // The negative offset lifts the caption 6 into the title's box, and the anchor makes it
        // follow the title.
        mCaption->setLayoutData(AnchorLayoutDataBuilder(-CAPTION_OVERLAP, EDGE, NAN, TEXT_LEFT)
                                    .topAnchorDisplayObject(mTitle)
                                    .build());
        addChild(mCaption);
    }
    mCaption->setText(text);
}

} // namespace app

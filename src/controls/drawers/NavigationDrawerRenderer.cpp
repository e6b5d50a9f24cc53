#include "controls/drawers/NavigationDrawerRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/TouchEvent.h"
#include "platform/engine/Tween.h"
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
    mBackground = new platform::Image(Assets::buttonGrayQuietDownTexture);
    mBackground->setAlpha(0);
    setBackgroundSkin(mBackground);

    mIcon = new platform::ImageLoader;
    mIcon->setSize(ICON_SIZE, ICON_SIZE);
    mIcon->setColor(AppTheme::color(ColorName::accent));
    mIcon->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, EDGE, NAN, 0).build());
    addChild(mIcon);

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_DRAWER_TEXT);
    mTitle->setLayoutData(AnchorLayoutDataBuilder(NAN, EDGE, NAN, TEXT_LEFT, NAN, 0).build());
    addChild(mTitle);

    new platform::TapRecognizer(this);
    addEventListener(platform::Event::TOUCH, this, &NavigationDrawerRenderer::touchHandler);
}

void NavigationDrawerRenderer::commitData()
{
    if (!mTitle || !data().isValid())
        return;
    const QVariantMap entry = data().toMap();
    const QVariant icon = entry.value(QStringLiteral("icon"));
    if (icon.userType() == qMetaTypeId<platform::Texture>())
        mIcon->setSource(icon.value<platform::Texture>());
    else
        mIcon->setSource(QUrl(icon.toString()));
    mTitle->setText(entry.value(QStringLiteral("title")).toString());
    showCaption(entry.contains(QStringLiteral("text")) ? entry.value(QStringLiteral("text")).toString()
                                                       : QString());
}

void NavigationDrawerRenderer::showCaption(const QString& text)
{
    if (text.isNull()) {
        if (mCaption)
            removeChild(mCaption, true);
        mCaption = nullptr;
        return;
    }
    if (!mCaption) {
        mCaption = new platform::Label;
        mCaption->setStyleName(AppTheme::STYLE_LABEL_CAPTION_GRAY);
        mCaption->setLayoutData(AnchorLayoutDataBuilder(-CAPTION_OVERLAP, EDGE, NAN, TEXT_LEFT)
                                    .topAnchorDisplayObject(mTitle)
                                    .build());
        addChild(mCaption);
    }
    mCaption->setText(text);
}

void NavigationDrawerRenderer::touchHandler(platform::TouchEvent& event)
{
    if (event.phase() == platform::TouchPhase::Began && mTouchId < 0) {
        mTouchId = event.id();
        platform::Tween::to(mBackground, PRESS_FADE_SECONDS, {{"alpha", 1}});
    } else if (event.phase() == platform::TouchPhase::Ended && event.id() == mTouchId) {
        mTouchId = -1;
        platform::Tween::to(mBackground, PRESS_FADE_SECONDS, {{"alpha", 0}});
    }
}

} // namespace app

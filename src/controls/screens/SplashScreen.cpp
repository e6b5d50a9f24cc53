/*
 * Builds a full-stage picture with a translucent panel over it that holds a spinner and a message.
 * The constructor only stores the spinner's colour and the message's style; initialize() reads
 * them when it makes the children. The picture is added first, so it lies beneath the panel.
 */
#include "controls/screens/SplashScreen.h"

#include "common/controls/ClIndicator.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/utils/Device.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"
#include "theme/Assets.h"
#include "theme/BuiltInAssets.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::Device;

namespace {
constexpr qreal PANEL_ALPHA = 0.7;
constexpr int SPINNER_FPS = 17;
constexpr qreal MESSAGE_MIN_HEIGHT = 42;
} // namespace

platform::Image* SplashScreen::splashPicture()
{
    const qreal scale = Device::scaleFactor();
    // The same scale goes to the picture and to its texture, so that the two agree on the number
    // of pixels per stage unit.
    const QImage splash =
        BuiltInAssets::splashFilling(QSizeF(Device::stageWidth(), Device::stageHeight()), scale);
    return new platform::Image(platform::Texture::fromImage(splash, scale));
}

SplashScreen::SplashScreen(QRgb spinnerColor, const QString& messageStyle)
    : mSpinnerColor(spinnerColor), mMessageStyle(messageStyle)
{
}

void SplashScreen::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());

    platform::Image* background = splashPicture();
    background->setTouchable(false);
    background->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    addChild(background);

    mPanel = new platform::LayoutGroup;
    mPanel->setLayout(common::VerticalLayoutBuilder()
                          .setPaddingTop(16)
                          .setGap(24)
                          .setPaddingBottom(16)
                          .setHorizontalAlign(platform::HorizontalAlign::Center)
                          .build());
    mPanel->setBackgroundSkin(Assets::getQuad(0xffffff, PANEL_ALPHA));
    // NAN leaves one edge unanchored, so the panel spans the stage between the anchored sides and
    // takes its height from its content.
    mPanel->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    addChild(mPanel);

    mSpinner =
        new common::ClIndicator(Assets::loaderAtlas(), QStringLiteral("loader_"), mSpinnerColor, SPINNER_FPS);
    mSpinnerSlot = new platform::LayoutGroup;
    mSpinnerSlot->addChild(mSpinner);
    mPanel->addChild(mSpinnerSlot);

    mMessage = new platform::Label;
    // An empty style name is not passed on, and the label keeps its default style.
    if (!mMessageStyle.isEmpty())
        mMessage->setStyleName(mMessageStyle);
    mMessage->setWordWrap(true);
    // The minimum height keeps room for the message even when it is short or empty. With paddings
    // of 16 and a gap of 24, a spinner slot 40 high gives a panel at least 16 + 40 + 24 + 42 + 16
    // = 138 high.
    mMessage->setMinHeight(MESSAGE_MIN_HEIGHT);
    // The label takes 100 percent of the column's width, which gives word wrap a width to break
    // lines at.
    mMessage->setLayoutData(std::make_shared<platform::LinearLayoutData>(100));
    mPanel->addChild(mMessage);
}

} // namespace app

/*
 * Stacks a covering background, a photo and a logo along the top edge, and three text lines below
 * the photo. initialize makes the children and fills them through commitData, which can be called
 * again whenever the guest's data may have changed. The logo's size depends on the header's width,
 * so it is set while drawing and not when the logo is made.
 */
#include "controls/drawers/NavigationDrawerHeaderFragment.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/User.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Constants.h"

#include <cmath>

namespace app {

using common::AnchorLayoutDataBuilder;
using platform::ImageLoader;

void NavigationDrawerHeaderFragment::initialize()
{
    setHeight(HEIGHT);
    setLayout(std::make_shared<platform::AnchorLayout>());

    // Added first, so that it lies beneath everything else.
    auto* background = new ImageLoader;
    background->setSource(Assets::navigationDrawerHeaderTexture);
    background->setScaleMode(ImageLoader::ScaleMode::Cover);
    background->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    addChild(background);

    mPhoto = new ImageLoader;
    mPhoto->setSource(Assets::navigationDrawerPhotoTexture);
    mPhoto->setSize(PHOTO_SIZE, PHOTO_SIZE);
    mPhoto->setColor(AppTheme::color(ColorName::drawer_header_font));
    mPhoto->setLayoutData(AnchorLayoutDataBuilder(EDGE, NAN, NAN, EDGE).build());
    addChild(mPhoto);

    mLogo = new ImageLoader;
    mLogo->setSource(Assets::drawerLogoTexture);
    mLogo->setLayoutData(AnchorLayoutDataBuilder(EDGE, EDGE).build());
    addChild(mLogo);

    mName = headerLabel();
    // Each line hangs on the one before it, from the photo down, so they have to be created in
    // this order. The negative offsets of the next two draw them closer together.
    mName->setLayoutData(AnchorLayoutDataBuilder(0, EDGE, NAN, EDGE).topAnchorDisplayObject(mPhoto).build());
    mPhone = headerLabel();
    mPhone->setLayoutData(
        AnchorLayoutDataBuilder(-LINE_OVERLAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mName).build());
    mPoints = headerLabel();
    mPoints->setLayoutData(
        AnchorLayoutDataBuilder(-LINE_OVERLAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mPhone).build());

    commitData();
}

platform::Label* NavigationDrawerHeaderFragment::headerLabel()
{
    auto* label = new platform::Label;
    label->setStyleName(AppTheme::STYLE_LABEL_DRAWER_HEADER);
    addChild(label);
    return label;
}

void NavigationDrawerHeaderFragment::commitData()
{
    // The labels do not exist before initialize, which ends with a call of its own, so a call that
    // comes too early loses nothing.
    if (!mName)
        return;
    const bool signedIn = User::isAuthed();
    mPhoto->setVisible(signedIn);
    mName->setText(signedIn ? User::client().name : QString());
    mPhone->setText(signedIn ? Constants::PHONE_CODE + User::login().login : QString());
    const double points = User::platius();
    // NaN has to be kept out, because converting it to an integer below is undefined. A balance of
    // 0 shows no line, and 125.9 is shown as 125.
    const bool withPoints = signedIn && !std::isnan(points) && points != 0;
    mPoints->setText(withPoints ? common::LocaleManager::getTranslate("NAVIGATION_DRAWER_HEADER_PLATIUS") +
                                      QString::number(qint64(std::trunc(points)))
                                : QString());
}

void NavigationDrawerHeaderFragment::draw()
{
    // The logo is sized before the base class draws, so that the layout places it at its new size.
    // Only a change of size calls for it.
    if (isInvalid(Invalidation::Size))
        fitLogo();
    LayoutGroup::draw();
}

void NavigationDrawerHeaderFragment::fitLogo()
{
    const platform::Texture& picture = Assets::drawerLogoTexture;
    // A picture without a size would lead to a division by zero, so the logo is left as it is.
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return;
    // The tightest limit wins, and 1.0 keeps a small picture from being enlarged. In a header 288
    // wide, a picture 400 by 100 may take 144, a scale of 0.36, giving 144 by 36 unless
    // LOGO_MAX_HEIGHT asks for less.
    const qreal scale = std::min({1.0, width() / 2 / picture.width(), LOGO_MAX_HEIGHT / picture.height()});
    mLogo->setSize(picture.width() * scale, picture.height() * scale);
}

} // namespace app

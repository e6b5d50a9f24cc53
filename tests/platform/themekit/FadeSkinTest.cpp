#include "platform/themekit/FadeSkin.h"
#include "platform/toolkit/Button.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::HandClock;
using testkit::OffscreenStage;

namespace {

Texture solid(QRgb colour)
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgb(colour));
    return Texture::fromImage(image, 2);
}

struct Pictures
{
    Texture up = solid(0xff0000);
    Texture down = solid(0x00ff00);
    Texture selected = solid(0x0000ff);
    Texture focused = solid(0xffff00);
};

} // namespace

TEST(FadeSkin, StatesWithoutPicturesFallBackToSelectedThenUp)
{
    const Pictures p;
    FadeSkin skin(p.up);
    skin.setTextureForState(ControlState::Down, p.down);
    skin.setTextureForState(ControlState::UpAndSelected, p.selected);
    skin.setTextureForState(ControlState::Focused, p.focused);

    const struct
    {
        ControlState state;
        Texture shown;
    } cases[] = {
        {ControlState::Up, p.up},
        {ControlState::Down, p.down},
        {ControlState::Hover, p.up},
        {ControlState::Disabled, p.up},
        {ControlState::DownAndSelected, p.selected},
        {ControlState::DisabledAndSelected, p.selected},
        {ControlState::Focused, p.focused},
        {ControlState::Error, p.up},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(skin.shownTexture(c.state) == c.shown) << int(c.state);

    FadeSkin withoutUp;
    EXPECT_TRUE(withoutUp.shownTexture(ControlState::Hover).isNull());
    EXPECT_TRUE(withoutUp.shownTexture(ControlState::UpAndSelected).isNull());
}

TEST(FadeSkin, WithoutUpPictureShowsNothingAtRestAndThePressedPictureHalfASecondAfterAPress)
{
    HandClock clock;
    OffscreenStage screen;
    screen.stage().setColor(Qt::white);
    auto* skin = new FadeSkin;
    skin->setTextureForState(ControlState::Down, solid(0x00ff00));
    skin->setSize(100, 40);
    auto* button = screen.add(new Button);
    button->setStyleProvider(nullptr);
    button->setDefaultSkin(skin);
    button->setSize(100, 40);
    button->setPos(20, 20);
    const QPointF inside(70, 40);

    EXPECT_EQ(screen.pixel(inside), QColor(Qt::white)) << "nothing at rest";

    testkit::press(screen.stage(), inside);
    clock.advance(0.25);
    const QColor halfway = screen.pixel(inside);
    EXPECT_GT(halfway.green(), 128);
    EXPECT_GT(halfway.red(), 0) << "still fading in";
    clock.advance(0.25);
    EXPECT_EQ(screen.pixel(inside), QColor(0x00ff00));

    testkit::release(screen.stage(), inside);
    clock.advance(FadeSkin::FADE_DURATION);
    EXPECT_EQ(screen.pixel(inside), QColor(Qt::white)) << "faded out again";
}

TEST(FadeSkin, TheOldPictureFadesOutWithEaseInUnlessAskedForEaseOut)
{
    for (const bool easeOut : {false, true}) {
        HandClock clock;
        const Pictures p;
        FadeSkin skin(p.up);
        skin.setTextureForState(ControlState::Down, p.down);
        skin.setFadeOutEaseOut(easeOut);
        skin.setState(ControlState::Down);
        clock.advance(0.1);
        // The up picture is the skin's first image.
        auto* upImage = skin.rawChildAt(0);
        ASSERT_TRUE(upImage);
        if (easeOut)
            EXPECT_LT(upImage->alpha(), 0.6) << "ease-out drops fast at first";
        else
            EXPECT_GT(upImage->alpha(), 0.95) << "ease-in drops slowly at first";
    }
}

/*
 * Checks that a share button takes its icon from the record's map, draws it as its skin at a fixed
 * size and reports a tap once.
 */
#include "controls/renderers/SharedButtonRenderer.h"
#include "platform/engine/Image.h"

#include "support/OffscreenStage.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

TEST(SharedButtonRenderer, ShowsItsIconAsA40PointSquareAndTriggersOnATap)
{
    testkit::OffscreenStage screen;
    auto* renderer = screen.add(new app::SharedButtonRenderer);
    // The picture is twice as wide as it is high, so a skin of 40 by 40 shows that the button sets
    // the size and not the picture.
    QImage picture(120, 60, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    const platform::Texture icon = platform::Texture::fromImage(picture, 2);
    renderer->setData(QVariantMap{{"icon", QVariant::fromValue(icon)}, {"id", "sms"}});
    screen.validate();

    auto* skin = qobject_cast<platform::Image*>(renderer->defaultSkin());
    ASSERT_TRUE(skin);
    EXPECT_TRUE(skin->texture() == icon);
    EXPECT_EQ(skin->size(), QSizeF(40, 40));
    int taps = 0;
    renderer->addEventListener(platform::Event::TRIGGERED, renderer, [&taps](platform::Event&) { ++taps; });
    testkit::tap(renderer);
    EXPECT_EQ(taps, 1);
}

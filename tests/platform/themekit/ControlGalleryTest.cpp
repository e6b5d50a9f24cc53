#include "platform/engine/Image.h"
#include "platform/toolkit/Check.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TestTheme.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;
using testkit::TestTheme;

TEST(ControlGallery, RendersEveryControlInEachState)
{
    testkit::HandClock clock;
    OffscreenStage screen(QSizeF(360, 640));
    TestTheme theme;
    Stage& stage = screen.stage();

    qreal y = 10;
    const auto row = [&](std::initializer_list<Control*> controls, qreal height) {
        qreal x = 10;
        for (Control* control : controls) {
            stage.addChild(control);
            control->setPos(x, y);
            control->validate();
            x += control->width() + 10;
        }
        y += height;
    };
    auto* disabled = new Button(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    auto* withIcon = new Button(QStringLiteral("Icon"));
    withIcon->setDefaultIcon(new Image(theme.atlas().texture("icon-cart")));
    row({new Button(QStringLiteral("Button")), disabled, withIcon}, 50);

    auto* quiet = new Button(QStringLiteral("Quiet"));
    quiet->setStyleName(TestTheme::QUIET_BUTTON);
    quiet->setDefaultIcon(new Image(theme.atlas().texture("icon-star")));
    quiet->setWidth(140);
    auto* top = new Button(QStringLiteral("Icon top"));
    top->setStyleName(TestTheme::ICON_TOP_BUTTON);
    top->setDefaultIcon(new Image(theme.atlas().texture("icon-home")));
    row({quiet, top}, 90);

    auto* check = new Check(QStringLiteral("Check"));
    auto* checked = new Check(QStringLiteral("Checked"));
    checked->setSelected(true);
    auto* offCheck = new Check(QStringLiteral("Off"));
    offCheck->setEnabled(false);
    auto* radio = new Check(QStringLiteral("Radio"));
    radio->setStyleName(TestTheme::RADIO);
    radio->setSelected(true);
    row({check, checked, offCheck, radio}, 40);

    clock.advance(1);
    const QString path = screen.savePng(QStringLiteral("control-gallery"));
    EXPECT_FALSE(path.isEmpty());
}

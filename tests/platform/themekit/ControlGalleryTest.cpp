// Every control of the toolkit in each of its states, in the kit's own look over the test
// atlas, drawn into one picture for people to look at (control-gallery.png).
#include "common/controls/Area.h"
#include "common/controls/ClIndicator.h"
#include "common/controls/ClStepper.h"
#include "common/controls/Input.h"
#include "common/controls/extended/ExtTextInput.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/GroupedList.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/toolkit/SpinnerList.h"
#include "platform/toolkit/TabBar.h"
#include "platform/toolkit/TextArea.h"
#include "platform/toolkit/TextInput.h"
#include "theme/animation/TabBarSelectionAnimationManager.h"

#include "support/HandClock.h"
#include "support/OffscreenStage.h"
#include "support/TestTheme.h"

#include <gtest/gtest.h>

using namespace platform;
using testkit::TestTheme;

namespace {

constexpr qreal COLUMN = 360;

// Lays controls out in two columns, each row under a small caption.
class Gallery
{
public:
    Gallery(Stage& stage, const TestTheme& theme) : mStage(stage), mTheme(theme) {}

    void column(int index)
    {
        mX = index * COLUMN;
        mY = 8;
    }

    void row(const QString& caption, std::initializer_list<Control*> controls, qreal height)
    {
        auto* label = new Label(caption);
        label->setTextFormat(mTheme.textFormats().smallDarkUI);
        mStage.addChild(label);
        label->setPos(mX + 10, mY);
        mY += 16;
        qreal x = mX + 10;
        for (Control* control : controls) {
            mStage.addChild(control);
            control->setPos(x, mY);
            control->validate();
            x += control->width() + 10;
        }
        mY += height + 10;
    }

    Image* icon(const char* name) const { return new Image(mTheme.atlas().texture(name)); }

    // Holds a finger on the control, as a guest pressing it.
    void press(Control* control)
    {
        const QPointF centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
        mStage.touches().process(++mFingers, TouchPhase::Began, centre);
    }

private:
    Stage& mStage;
    const TestTheme& mTheme;
    qreal mX = 0;
    qreal mY = 0;
    int mFingers = 0;
};

template <class T> T* sized(T* control, qreal width, qreal height = NAN)
{
    control->setWidth(width);
    if (!std::isnan(height))
        control->setHeight(height);
    return control;
}

QVariantList labels(std::initializer_list<const char*> texts)
{
    QVariantList list;
    for (const char* text : texts)
        list.append(QVariantMap{{"label", text}});
    return list;
}

} // namespace

TEST(ControlGallery, RendersEveryControlInEachState)
{
    testkit::HandClock clock;
    testkit::OffscreenStage screen(QSizeF(2 * COLUMN, 760));
    TestTheme theme;
    app::TabBarSelectionAnimationManager::tabBorderTexture() = theme.atlas().texture("tab-border");
    app::TabBarSelectionAnimationManager::borderScale9Grid() = QRectF(1, 1, 1, 1);
    common::ClStepper::minusTexture() = theme.atlas().texture("minus");
    common::ClStepper::plusTexture() = theme.atlas().texture("plus");
    Gallery gallery(screen.stage(), theme);

    gallery.column(0);
    auto* header = sized(new Header, COLUMN - 20);
    header->setTitle(QStringLiteral("Header"));
    auto* back = new Button;
    back->setStyleName(TestTheme::QUIET_BUTTON);
    back->setDefaultIcon(gallery.icon("icon-back"));
    header->setLeftItems({back});
    auto* menu = new Button;
    menu->setStyleName(TestTheme::QUIET_BUTTON);
    menu->setDefaultIcon(gallery.icon("icon-menu"));
    header->setRightItems({menu});
    gallery.row(QStringLiteral("header"), {header}, 50);

    auto* pressed = new Button(QStringLiteral("Down"));
    auto* disabled = new Button(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    auto* withIcon = new Button(QStringLiteral("Cart"));
    withIcon->setDefaultIcon(gallery.icon("icon-cart"));
    gallery.row(QStringLiteral("buttons: up, down, disabled, icon"),
                {new Button(QStringLiteral("Up")), pressed, disabled, withIcon}, 40);

    auto* quiet = new Button(QStringLiteral("Quiet"));
    quiet->setStyleName(TestTheme::QUIET_BUTTON);
    auto* quietDown = new Button(QStringLiteral("Pressed"));
    quietDown->setStyleName(TestTheme::QUIET_BUTTON);
    auto* top = new Button(QStringLiteral("Icon top"));
    top->setStyleName(TestTheme::ICON_TOP_BUTTON);
    top->setDefaultIcon(gallery.icon("icon-home"));
    gallery.row(QStringLiteral("quiet buttons: up, down; icon above"), {quiet, quietDown, top}, 84);

    auto* toggleOn = new ToggleButton(QStringLiteral("Selected"));
    toggleOn->setSelected(true);
    auto* toggleOff = new ToggleButton(QStringLiteral("Disabled"));
    toggleOff->setSelected(true);
    toggleOff->setEnabled(false);
    gallery.row(QStringLiteral("toggle buttons: up, selected, disabled selected"),
                {new ToggleButton(QStringLiteral("Toggle")), toggleOn, toggleOff}, 40);

    auto* checked = new Check(QStringLiteral("On"));
    checked->setSelected(true);
    auto* checkDown = new Check(QStringLiteral("Down"));
    auto* offCheck = new Check(QStringLiteral("Off"));
    offCheck->setEnabled(false);
    auto* offChecked = new Check(QStringLiteral("On"));
    offChecked->setSelected(true);
    offChecked->setEnabled(false);
    gallery.row(QStringLiteral("checks: off, on, down, disabled off and on"),
                {new Check(QStringLiteral("Off")), checked, checkDown, offCheck, offChecked}, 24);
    auto* radioOn = new Check(QStringLiteral("Courier"));
    radioOn->setStyleName(TestTheme::RADIO);
    radioOn->setSelected(true);
    auto* radioOff = new Check(QStringLiteral("Pickup"));
    radioOff->setStyleName(TestTheme::RADIO);
    gallery.row(QStringLiteral("radios"), {radioOn, radioOff}, 24);

    auto* group = sized(new ButtonGroup, COLUMN - 20);
    group->setDirection(Qt::Horizontal);
    group->setDistributeButtonSizes(true);
    group->setDataProvider(labels({"Cancel", "Later", "OK"}));
    gallery.row(QStringLiteral("button group"), {group}, 40);

    auto* tabs = sized(new TabBar, COLUMN - 20);
    tabs->addStyleName(app::TabBarSelectionAnimationManager::STYLE_TABBAR_TOP);
    tabs->setDataProvider(labels({"Home", "About", "News"}));
    tabs->setSelectedIndex(1);
    app::TabBarSelectionAnimationManager::add(tabs);
    gallery.row(QStringLiteral("tab bar, second tab selected"), {tabs}, 39);

    auto* prompt = sized(new TextInput, 160);
    prompt->setPrompt(QStringLiteral("Name"));
    auto* filled = sized(new TextInput, 160);
    filled->setText(QStringLiteral("Anna"));
    gallery.row(QStringLiteral("text inputs: prompt, text"), {prompt, filled}, 39);
    auto* focused = sized(new TextInput, 100);
    focused->setText(QStringLiteral("Focused"));
    auto* error = sized(new common::ExtTextInput, 100);
    error->setText(QStringLiteral("Error"));
    auto* off = sized(new TextInput, 100);
    off->setText(QStringLiteral("Disabled"));
    off->setEnabled(false);
    gallery.row(QStringLiteral("focused, error, disabled"), {focused, error, off}, 39);
    error->setState(ControlState::Error);

    auto* input = sized(new common::Input, 160);
    input->setPrompt(QStringLiteral("Phone"));
    input->setIsRequired(true);
    auto* floated = sized(new common::Input, 160);
    floated->setPrompt(QStringLiteral("Street"));
    floated->setText(QStringLiteral("Main street 1"));
    gallery.row(QStringLiteral("Input: at rest, floated"), {input, floated}, 44);

    gallery.column(1);
    auto* area = sized(new TextArea, COLUMN - 20);
    area->setText(QStringLiteral(
        "A text area with\nseveral lines\nof text\nthat scroll\nas the guest\nwrites on\nand on."));
    gallery.row(QStringLiteral("text area with its scroll bar"), {area}, 128);

    auto* list = sized(new List, COLUMN - 20, 150);
    list->setDataProvider(std::make_shared<ListCollection>(labels({"Soups", "Salads", "Pizza", "Drinks"})));
    list->setSelectedIndex(1);
    gallery.row(QStringLiteral("list: a selected row, a pressed row"), {list}, 150);

    auto* grouped = sized(new GroupedList, COLUMN - 20, 150);
    grouped->setDataProvider(
        {QVariantMap{{"header", QVariantMap{{"label", "Cabinet"}}},
                     {"children", labels({"Orders", "Addresses"})}},
         QVariantMap{{"header", QVariantMap{{"label", "About"}}}, {"children", labels({"Contacts"})}}});
    gallery.row(QStringLiteral("grouped list"), {grouped}, 150);

    auto* spinner = sized(new SpinnerList, 150, 150);
    QVariantList hours;
    for (int hour = 0; hour < 24; ++hour)
        hours.append(QStringLiteral("%1").arg(hour, 2, 10, QChar(u'0')));
    spinner->setDataProvider(std::make_shared<ListCollection>(hours));
    spinner->setItemEnabledFunction([](const QVariant& item, int) { return item.toString().toInt() >= 10; });
    spinner->setSelectedIndex(10);
    auto* stepper = new common::ClStepper;
    stepper->setAmount(3);
    stepper->setMaxAmount(99);
    stepper->setHeight(40);
    gallery.row(QStringLiteral("spinner (early hours greyed), stepper"), {spinner, stepper}, 150);

    auto* progress = sized(new ProgressBar, 200);
    progress->setValue(0.6);
    auto* indicator =
        new common::ClIndicator(theme.atlas(), QStringLiteral("loader_"), theme.colors().primary, 17);
    gallery.row(QStringLiteral("progress bar, busy indicator"), {progress, indicator}, 32);

    screen.validate();
    // White icons on the bar: set after the style, which tints quiet icons.
    back->setIconTint(0xffffff);
    menu->setIconTint(0xffffff);
    gallery.press(pressed);
    gallery.press(quietDown);
    gallery.press(checkDown);
    gallery.press(qobject_cast<Control*>(list->rendererAt(2)));
    focused->setFocus();
    clock.advance(1);

    const QString path = screen.savePng(QStringLiteral("control-gallery"));
    EXPECT_EQ(QImage(path).size(), QSize(1440, 1520));
    EXPECT_TRUE(tabs->childByName("selectionBorder"));
}

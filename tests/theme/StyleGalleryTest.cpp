/*
 * Draws the styles of the live theme on one offscreen stage, saves the picture as a PNG and checks
 * that each label shows its font colour. The two tests differ in the theme they install, built-in
 * or loaded from a fixture, and both hand over to renderGallery(). That function has Gallery fill
 * the left column with labels and the right one with controls, then searches the rendered pixels
 * under each label. The theme is static state, so it must be installed before anything is laid out
 * and reset afterwards.
 */
#include "common/controls/Area.h"
#include "common/controls/ClStepper.h"
#include "common/controls/Input.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/SpinnerList.h"
#include "platform/toolkit/TabBar.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

#include "DownloadedTheme.h"
#include "support/HandClock.h"
#include "support/OffscreenStage.h"

#include <gtest/gtest.h>

using app::AppTheme;
using app::Assets;
using app::ColorName;
using namespace platform;

namespace {

constexpr qreal WIDTH = 720;
// Must hold the taller of the two columns. Raise it when rows are added and the check in
// renderGallery() fails.
constexpr qreal HEIGHT = 1420;
// Half of WIDTH: labels start at 0 + MARGIN, controls at 360 + MARGIN.
constexpr qreal COLUMN = 360;
constexpr qreal MARGIN = 12;

// The label styles, each over what it is drawn on in the app.
enum class Backdrop
{
    // Needs no strip of its own, since the sheet behind the whole gallery serves as its backdrop.
    Paper,
    Dark,
    AppBar
};

struct LabelStyle
{
    // Refers to the theme's constant without copying it, so a temporary string must not be passed
    // here.
    const QString& name;
    Backdrop backdrop = Backdrop::Paper;
};

// Deriving from AppTheme lets the list use the style constants without a prefix; no object of this
// type is made.
struct Names : AppTheme
{
    static std::vector<LabelStyle> labels()
    {
        // An entry without a second value is drawn on Paper. Styles with white text need Dark or
        // AppBar to be readable in the picture.
        return {{STYLE_LABEL_CAPTION},
                {STYLE_LABEL_CAPTION_GRAY},
                {STYLE_LABEL_CAPTION_LINK},
                {STYLE_LABEL_REGULAR},
                {STYLE_LABEL_REGULAR_BOLD},
                {STYLE_LABEL_REGULAR_CENTER},
                {STYLE_LABEL_REGULAR_GRAY},
                {STYLE_LABEL_REGULAR_GRAY_CENTER},
                {STYLE_LABEL_REGULAR_GRAY_DARK},
                {STYLE_LABEL_REGULAR_GRAY_MIDDLE},
                {STYLE_LABEL_REGULAR_MIDDLE},
                {STYLE_LABEL_REGULAR_MIDDLE_CENTER},
                {STYLE_LABEL_REGULAR_PRICE},
                {STYLE_LABEL_REGULAR_PRIMARY},
                {STYLE_LABEL_REGULAR_PRIMARY_BOLD},
                {STYLE_LABEL_LARGE_LINK_PRIMARY},
                {STYLE_LABEL_BUSY_LOADER},
                {STYLE_LABEL_DRAWER_HEADER},
                {STYLE_LABEL_DRAWER_TEXT},
                {STYLE_LABEL_DRAWER_TITLE},
                {STYLE_LABEL_STEPPER},
                {STYLE_LABEL_TITLE},
                {STYLE_LABEL_TITLE_BOLD},
                {STYLE_LABEL_TITLE_BOLD_MIDDLE},
                {STYLE_LABEL_TITLE_CENTER},
                {STYLE_LABEL_TITLE_CENTER_GRAY},
                {STYLE_LABEL_TITLE_PRIMARY},
                {STYLE_LABEL_TITLE_PRIMARY_BOLD},
                {STYLE_LABEL_FRAGMENT_TITLE},
                {STYLE_LABEL_FRAGMENT_TITLE_CENTER},
                {STYLE_LABEL_LARGE},
                {STYLE_LABEL_LARGE_BOLD},
                {STYLE_LABEL_LARGE_GRAY},
                {STYLE_LABEL_LARGE_CENTER},
                {STYLE_LABEL_LARGE_CENTER_GRAY},
                {STYLE_LABEL_LARGE_PRIMARY},
                {STYLE_LABEL_LARGE_MIDDLE_CENTER_OPENED},
                {STYLE_LABEL_LARGE_MIDDLE_CENTER_CLOSED},
                {STYLE_LABEL_EXTRA_BOLD},
                {STYLE_LABEL_EXTRA_BOLD_LOYALTY},
                {STYLE_LABEL_APPBAR, Backdrop::AppBar},
                {STYLE_LABEL_APPBAR_PRICE, Backdrop::AppBar},
                {STYLE_INPUT_PROMPT},
                {STYLE_INPUT_PROMPT_FOCUSED},
                {STYLE_INPUT_PROMPT_ERROR},
                {STYLE_INPUT_MARK},
                {STYLE_INPUT_ERROR},
                {STYLE_INPUT_PHONE_CODE},
                {STYLE_TAB},
                {STYLE_TAB_SELECTED},
                {STYLE_LABEL_REGULAR_WHITE, Backdrop::Dark},
                {STYLE_LABEL_REGULAR_WHITE_MIDDLE, Backdrop::Dark},
                {STYLE_LABEL_REGULAR_WHITE_MIDDLE_CENTER, Backdrop::Dark},
                {STYLE_LABEL_LARGE_CENTER_WHITE, Backdrop::Dark},
                {STYLE_LABEL_TITLE_WHITE_CENTER, Backdrop::Dark},
                {STYLE_LABEL_TOAST, Backdrop::Dark},
                {STYLE_LABEL_APPBAR_AMOUNT, Backdrop::Dark}};
    }
};

// Every registered style of the live theme, laid out on one stage.
class Gallery
{
public:
    // Keeps only a reference, so the stage has to outlive the gallery.
    explicit Gallery(testkit::OffscreenStage& screen) : mScreen(screen) {}

    // A text in every label style, one under the other, down the left column.
    void labels()
    {
        qreal y = MARGIN;
        for (const LabelStyle& style : Names::labels()) {
            // Cuts the first six characters, the length of "style-", so "style-label-regular"
            // would read "label-regular".
            auto* label = new Label(style.name.mid(6));
            label->setStyleName(style.name);
            label->setWidth(COLUMN - 2 * MARGIN);
            // The strip is added before its label so that it lies beneath the text. It starts one
            // point above the label and gets its size further down.
            Image* strip =
                style.backdrop == Backdrop::Paper ? nullptr : add(backdrop(style.backdrop), 0, y - 1);
            add(label, MARGIN, y);
            // The height depends on the style's font, so the label is validated before its height
            // sizes the strip and places the next label.
            label->validate();
            if (strip)
                strip->setSize(COLUMN, label->height() + 2);
            mLabels << label;
            // A label at 12 with a height of 17 has its strip from 11 to 30. The next label starts
            // at 32 and its strip at 31, which leaves one point between strips.
            y += label->height() + 3;
        }
    }

    // Buttons, groups, checks, tab bars and fields down the right column.
    qreal controls()
    {
        qreal y = MARGIN;
        // Reserves a row and returns its top, leaving y 10 points below the row. From y = 12,
        // row(40) returns 12 and moves y to 62. The height is only what the caller states, so it
        // has to cover the tallest control put in the row.
        const auto row = [&y](qreal height) {
            const qreal top = y;
            y += height + 10;
            return top;
        };
        const qreal x = COLUMN + MARGIN;

        qreal top = row(40);
        add(named(new Button("Accent"), AppTheme::STYLE_BUTTON_ACCENT), x, top);
        add(named(withIcon(new Button("Add"), Assets::plusTexture), AppTheme::STYLE_BUTTON_PRIMARY), x + 100,
            top);
        add(disabled(named(new Button("Off"), AppTheme::STYLE_BUTTON_PRIMARY)), x + 200, top);
        add(named(withIcon(new Button, Assets::closeTexture), AppTheme::STYLE_BUTTON_WHITE), x + 280, top);

        top = row(50);
        auto* header = new Header;
        header->setTitle("Menu");
        header->setLeftItems(
            {named(withIcon(new Button, Assets::appbarBackTexture), AppTheme::STYLE_BUTTON_APPBAR)});
        header->setRightItems(
            {named(withIcon(new Button, Assets::appbarClearTexture), AppTheme::STYLE_BUTTON_APPBAR),
             named(withIcon(new Button, Assets::cartAnimationTextures().value(0)),
                   AppTheme::STYLE_BUTTON_APPBAR_CART)});
        header->setWidth(COLUMN);
        // Placed at COLUMN instead of x, because the header takes the full column width without
        // margins.
        add(named(header, AppTheme::STYLE_APPBAR_SHADOWED), COLUMN, top);

        top = row(40);
        add(named(withIcon(new Button, Assets::popupOrderReviewButtonIconClose),
                  AppTheme::STYLE_BUTTON_BLACK_QUIET),
            x, top);
        add(named(withIcon(new Button, Assets::plusTexture), AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY),
            x + 50, top);
        add(disabled(named(withIcon(new Button, Assets::plusTexture),
                           AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY)),
            x + 100, top);
        auto* stepper = new common::ClStepper;
        stepper->setMaxAmount(9);
        stepper->setAmount(2);
        add(stepper, x + 160, top);

        top = row(50);
        auto* times = new SpinnerList(Qt::Horizontal);
        times->setDataProvider(std::make_shared<ListCollection>(
            QVariantList{"10:00", "10:30", "11:00", "11:30", "12:00", "12:30", "13:00"}));
        times->setSize(COLUMN - 2 * MARGIN, 50);
        add(named(times, AppTheme::STYLE_SPINNERLIST_HORIZONTAL), x, top);
        // Index 2 is "11:00", which leaves entries on both sides of the selection.
        times->setSelectedIndex(2);

        top = row(40);
        add(named(withIcon(new Button("Call back"), Assets::aboutPhoneTexture),
                  AppTheme::STYLE_BUTTON_GRAY_QUIET),
            x, top);
        add(named(new Button("Primary quiet"), AppTheme::STYLE_BUTTON_PRIMARY_QUIET), x + 130, top);
        add(named(withIcon(new Button, Assets::loyaltyStepsPresentButtonTexture),
                  AppTheme::STYLE_BUTTON_QUIET),
            x + 296, top);

        top = row(86);
        auto* qr = named(withIcon(new Button("By QR code"), Assets::loyaltyQrTexture),
                         AppTheme::STYLE_BUTTON_LOYALTY_ADD);
        add(qr, x, top);
        auto* promo = disabled(named(withIcon(new Button("Promo code"), Assets::loyaltyPromoTexture),
                                     AppTheme::STYLE_BUTTON_LOYALTY_ADD));
        add(promo, x + 150, top);

        top = row(56);
        auto* group = new ButtonGroup;
        group->setDataProvider({QVariantMap{{"label", "Cancel"}}, QVariantMap{{"label", "Later"}},
                                QVariantMap{{"label", "OK"}}});
        group->setWidth(COLUMN - 2 * MARGIN);
        add(named(group, AppTheme::STYLE_BUTTON_GROUP_ALERT), x, top);

        top = row(72);
        auto* choices = new ButtonGroup;
        // The factory makes this group of toggles, where the group above keeps its default
        // buttons.
        choices->setButtonFactory([] { return new ToggleButton; });
        choices->setCustomButtonStyleName(AppTheme::STYLE_BUTTON_TOGGLE);
        choices->setDataProvider({QVariantMap{{"label", "Cash"}, {"isSelected", true}},
                                  QVariantMap{{"label", "Card to the courier"}},
                                  QVariantMap{{"label", "Online"}}});
        choices->setWidth(COLUMN - 2 * MARGIN);
        add(named(choices, AppTheme::STYLE_BUTTON_GROUP_CHECK_CHANGE), x, top);

        // The null string stands for the default check style, as named() then sets no style name.
        for (const QString& style :
             {QString(), AppTheme::STYLE_CHECK_AS_RADIO, AppTheme::STYLE_CHECK_LOYALTY_STEPS}) {
            top = row(40);
            add(named(new Check("Off"), style), x, top);
            add(selected(named(new Check("On"), style)), x + 110, top);
            // Selected and disabled together, to show the state in which both looks have to
            // combine.
            add(disabled(selected(named(new Check("Disabled"), style))), x + 210, top);
        }

        for (const QString& style : {AppTheme::STYLE_TABBAR_TOP, AppTheme::STYLE_TABBAR_BOTTOM}) {
            top = row(40);
            auto* tabs = new TabBar;
            // Only the bottom bar's tabs carry icons; the top bar shows labels alone.
            const bool bottom = style == AppTheme::STYLE_TABBAR_BOTTOM;
            tabs->setDataProvider({tab("Info", Assets::profilePersonTexture, bottom),
                                   tab("Orders", Assets::profileOrdersTexture, bottom),
                                   tab("Favourites", Assets::profileFavoriteTexture, bottom)});
            tabs->setWidth(COLUMN);
            tabs->setSelectedIndex(1);
            add(named(tabs, style), COLUMN, top);
        }

        top = row(170);
        // Added before the fields so that it lies behind them. It begins 4 points above the row
        // and is 170 high, so it ends 4 points before the row does. The three fields share it at
        // steps of 56 points.
        auto* card = add(Assets::getQuad(), x - MARGIN, top - 4);
        card->setSize(COLUMN, 170);
        auto* name = new common::Input;
        name->setPrompt("Name");
        name->setIsRequired(true);
        name->setWidth(COLUMN - 2 * MARGIN);
        add(name, x, top);
        auto* phone = new common::Input;
        phone->setPrompt("Phone");
        phone->setIsPhone(true);
        phone->setPhoneCode("+372");
        phone->setText("5551234");
        phone->setWidth(COLUMN - 2 * MARGIN);
        add(phone, x, top + 56);
        auto* email = new common::Input;
        email->setPrompt("E-mail");
        email->setText("guest@");
        email->setIsError(true);
        email->setWidth(COLUMN - 2 * MARGIN);
        add(email, x, top + 112);

        top = row(166);
        auto* note = new common::Area;
        note->setPrompt("Comment for the courier");
        note->setText("The entrance is round the back,\nthe bell does not work.");
        note->setWidth(COLUMN - 2 * MARGIN);
        add(note, x, top);

        top = row(60);
        // The shadow reaches PX_SHADOW_Z1 beyond the 100 x 56 box on each side, hence the shifted
        // position and twice that amount in its size. The box comes after it and covers its
        // middle.
        auto* shadow = add(Assets::shadow(), x - Assets::PX_SHADOW_Z1, top - Assets::PX_SHADOW_Z1);
        shadow->setSize(100 + 2 * Assets::PX_SHADOW_Z1, 56 + 2 * Assets::PX_SHADOW_Z1);
        add(Assets::getQuad(), x, top)->setSize(100, 56);
        auto* badge = add(Assets::newsTimeBackground(), x + 120, top);
        // This colour and worktime below are lists, and the second argument picks the entry.
        badge->setColor(AppTheme::color(ColorName::news_status, 1));
        badge->setSize(90, 32);
        auto* open = add(Assets::rendererMainAboutWorktime(), x + 230, top);
        open->setColor(AppTheme::color(ColorName::worktime, 0));
        open->setSize(110, 40);
        // Includes the 10 point gap after the last row. The 16 rows add up to 1030 points, so with
        // the gaps and the top margin this is 12 + 1030 + 160 = 1202.
        return y;
    }

    // Filled by labels() and empty until that has run.
    const QList<Label*>& labelsShown() const { return mLabels; }

private:
    // Returns the object with its own type, so that a caller can go on to size or colour it.
    template <class T> T* add(T* object, qreal x, qreal y)
    {
        object->setPos(x, y);
        mScreen.add(object);
        return object;
    }
    // Meant for Dark and AppBar only: any kind but Dark gets the app bar picture, so labels()
    // filters out Paper beforehand.
    static Image* backdrop(Backdrop kind)
    {
        if (kind == Backdrop::Dark)
            return Assets::getQuad(AppTheme::color(ColorName::gray_dark));
        auto* header = new Image(Assets::appbarBackgroundTexture);
        // Only the one-point square at (1, 1) stretches in both directions, so the corners keep
        // their size when the strip is widened to the column.
        header->setScale9Grid(QRectF(1, 1, 1, 1));
        return header;
    }

    template <class T> static T* named(T* control, const QString& style)
    {
        // Tests for null, not for empty: an empty but non-null string would still be set as the
        // style name.
        if (!style.isNull())
            control->setStyleName(style);
        return control;
    }
    template <class T> static T* disabled(T* control)
    {
        control->setEnabled(false);
        return control;
    }
    template <class T> static T* selected(T* toggle)
    {
        toggle->setSelectedQuietly(true);
        return toggle;
    }
    static Button* withIcon(Button* button, const Texture& icon)
    {
        button->setDefaultIcon(new Image(icon));
        return button;
    }
    static QVariantMap tab(const char* label, const Texture& icon, bool withIcon)
    {
        QVariantMap entry{{"label", label}};
        // Without an icon the key is left out altogether, instead of being stored with an empty
        // texture.
        if (withIcon)
            entry.insert("icon", QVariant::fromValue(icon));
        return entry;
    }

    testkit::OffscreenStage& mScreen;
    QList<Label*> mLabels;
};

// Whether the label's text shows in its font colour: some pixel inside its text comes close.
bool showsItsColour(const QImage& render, const Label* label, qreal scale)
{
    const QRectF text = label->mapRectToScene(label->textRect());
    // Text at (12, 20) on a stage of scale 2 starts at pixel (24, 40). Clipping to the picture
    // keeps the pixel reads in range, and a label wholly off the stage leaves an empty rectangle
    // and counts as not shown.
    const QRect pixels = QRectF(text.topLeft() * scale, text.size() * scale).toRect() & render.rect();
    const QColor wanted = QColor::fromRgb(label->textFormat().color);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor seen = render.pixelColor(x, y);
            // The differences of the three channels are added up, leaving room for smoothed glyph
            // edges. Against 0x161616, which is 22 per channel, a pixel of (30, 30, 30) differs by
            // 24 and passes, while (31, 30, 30) differs by 25 and does not.
            if (std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green()) +
                    std::abs(seen.blue() - wanted.blue()) <=
                24)
                return true;
        }
    return false;
}

void renderGallery(const QString& name)
{
    // Declared before the stage, so it is there when the stage is built and is destroyed after it.
    testkit::HandClock clock;
    testkit::OffscreenStage screen(QSizeF(WIDTH, HEIGHT));
    // Goes on the stage first, so that all the rest is drawn over it.
    auto* paper = screen.add(Assets::getQuad(AppTheme::color(ColorName::gray_light)));
    paper->setSize(WIDTH, HEIGHT);
    Gallery gallery(screen);
    gallery.labels();
    const qreal bottom = gallery.controls();
    EXPECT_LE(bottom, HEIGHT) << "everything fits";
    // Stepped after the layout and before the picture is taken, so the PNG and the pixel checks
    // both show the stage after this step.
    clock.advance(1);
    screen.savePng(name);
    const QImage render = screen.render();
    for (const Label* label : gallery.labelsShown())
        EXPECT_TRUE(showsItsColour(render, label, screen.stage().scaleFactor()))
            << qPrintable(name) << ": " << qPrintable(label->styleNames().value(0));
}

} // namespace

TEST(StyleGalleryTest, BuiltInTheme)
{
    // Stays alive until the end of the test, so the gallery is drawn while the theme object
    // exists.
    AppTheme theme;
    renderGallery("style-gallery-built-in");
    AppTheme::reset();
}

TEST(StyleGalleryTest, DownloadedThemeOfOtherColours)
{
    AppTheme theme(testkit::loadDownloadedTheme("theme-blue"));
    // The loading helper returns a default model when none arrived. This stops the test before a
    // gallery in the wrong colours is drawn and passes.
    ASSERT_EQ(AppTheme::color(ColorName::primary), 0x1565c0u);
    renderGallery("style-gallery-theme-blue");
    AppTheme::reset();
}

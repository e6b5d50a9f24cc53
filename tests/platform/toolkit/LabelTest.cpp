/*
 * Measures and renders labels on an offscreen stage and checks their size, wrapping, eliding,
 * placement, pixels and background. Expected text sizes come from QFontMetricsF and are rounded
 * up, so they don't depend on fixed numbers for one font. Size checks validate the stage first and
 * then read the label. Pixel checks turn the stage white, render it, and either search the picture
 * for dark pixels or compare it whole; places found there are in device pixels, two to a point.
 */
#include "platform/toolkit/Label.h"
#include "platform/engine/Image.h"

#include "support/OffscreenStage.h"
#include "support/Pictures.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace platform;
using testkit::OffscreenStage;

namespace {

TextFormat format(int size = 14, HorizontalAlign align = HorizontalAlign::Left,
                  VerticalAlign verticalAlign = VerticalAlign::Top)
{
    TextFormat result;
    result.size = size;
    result.align = align;
    result.verticalAlign = verticalAlign;
    return result;
}

// Validates the stage before returning, so callers can read the measured size at once; after a
// later change they must validate again.
Label* label(OffscreenStage& screen, const QString& text, const TextFormat& textFormat = format())
{
    auto* result = new Label(text);
    result->setTextFormat(textFormat);
    screen.add(result);
    screen.validate();
    return result;
}

// The rows and columns of the picture that hold text pixels (dark on the white stage).
QRect inked(const QImage& image)
{
    // Uniting a null rectangle with a pixel gives that pixel, so the box stays empty when nothing
    // is dark enough.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(Label, MeasuresAroundItsText)
{
    OffscreenStage screen;
    auto* shortText = label(screen, "Pizza");
    auto* longText = label(screen, "Pizza with extra cheese");
    auto* empty = label(screen, "");
    const QFontMetricsF metrics(format().font());
    EXPECT_GT(longText->width(), shortText->width());
    EXPECT_EQ(shortText->height(), std::ceil(metrics.height()));
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(empty->height(), shortText->height()) << "an empty label keeps one line's height";

    longText->setText("Pizza");
    screen.validate();
    EXPECT_EQ(longText->width(), shortText->width()) << "the size follows the text";
}

TEST(Label, ShowsMarkupAsPlainText)
{
    OffscreenStage screen;
    auto* markup = label(screen, "<b>Pizza</b>");
    auto* plain = label(screen, "Pizza");
    const QFontMetricsF metrics(format().font());
    // Had the tags been read as markup, they would add no characters to the width.
    EXPECT_EQ(markup->width(), std::ceil(metrics.horizontalAdvance("<b>Pizza</b>")));
    EXPECT_GT(markup->width(), plain->width());
}

TEST(Label, WrapsWithinItsMaximumWidthWithPaddings)
{
    OffscreenStage screen;
    auto* wrapped = new Label("Pizza with extra cheese and tomatoes, baked in a stone oven");
    wrapped->setWordWrap(true);
    wrapped->setMaxWidth(120);
    // The margins run left, top, right, bottom, so the lines have 120 - 4 - 4 = 112 points and the
    // text starts at (4, 3).
    wrapped->setPaddings(QMarginsF(4, 3, 4, 5));
    screen.add(wrapped);
    screen.validate();
    const qreal line = std::ceil(QFontMetricsF(format().font()).height());
    EXPECT_LE(wrapped->width(), 120);
    EXPECT_GT(wrapped->height(), 3 * line);
    EXPECT_EQ(wrapped->textRect().left(), 4);
    EXPECT_EQ(wrapped->textRect().top(), 3);

    wrapped->setMinHeight(500);
    screen.validate();
    EXPECT_EQ(wrapped->height(), 500);
}

TEST(Label, ElidesALineWiderThanItMayBe)
{
    OffscreenStage screen;
    const QString text = QStringLiteral("from 150 rub");
    // Measured with the font of format(), while the labels below keep their default format. The
    // two must agree for the margins of 10 points either way to decide whether a text fits.
    const qreal natural = std::ceil(QFontMetricsF(format().font()).horizontalAdvance(text));
    const struct
    {
        Qt::TextElideMode mode;
        bool wrap;
        qreal maxWidth; // infinite: none
        bool elided;
    } cases[] = {
        {Qt::ElideRight, false, natural - 10, true},
        {Qt::ElideRight, false, natural + 10, false},
        {Qt::ElideRight, false, qInf(), false},
        {Qt::ElideRight, true, natural - 10, false}, // wraps instead
        {Qt::ElideNone, false, natural - 10, false}, // cut at the edge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " wrap " << c.wrap << " max " << c.maxWidth);
        auto* price = new Label(text);
        price->setElideMode(c.mode);
        price->setWordWrap(c.wrap);
        price->setMaxWidth(c.maxWidth);
        screen.add(price);
        screen.validate();
        // Looks for the single ellipsis character U+2026; three separate dots would not count.
        EXPECT_EQ(price->shownText().endsWith(QChar(0x2026)), c.elided) << price->shownText().toStdString();
        if (c.elided) {
            EXPECT_TRUE(price->shownText().startsWith("from 1"));
            EXPECT_LE(price->textRect().right(), price->width()) << "the ellipsis inside the box";
        } else {
            EXPECT_EQ(price->shownText(), text);
        }
        price->removeFromParent(true);
    }
}

TEST(Label, PlacesItsTextInsideItsBoxByTheFormat)
{
    OffscreenStage screen;
    screen.stage().setColor(Qt::white);
    struct Case
    {
        HorizontalAlign align;
        VerticalAlign verticalAlign;
        QPointF inkCentre; // in points, roughly
    };
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, {10, 8}},
        {HorizontalAlign::Center, VerticalAlign::Middle, {100, 50}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {190, 92}},
    };
    for (const auto& c : cases) {
        auto* text = label(screen, "XXX", format(14, c.align, c.verticalAlign));
        text->setSize(200, 100);
        screen.validate();
        const QRect ink = inked(screen.render());
        // Taken off the stage before the next case, whose picture must hold only its own ink.
        text->removeFromParent(true);
        ASSERT_FALSE(ink.isEmpty());
        // Converted to QRectF first because QRect::center() gives whole numbers. Halving turns
        // device pixels into points: (200, 100) becomes (100, 50), the middle of the label.
        const QPointF centre = QRectF(ink).center() / 2;
        EXPECT_NEAR(centre.x(), c.inkCentre.x(), 10) << int(c.align);
        EXPECT_NEAR(centre.y(), c.inkCentre.y(), 6) << int(c.verticalAlign);
    }
}

TEST(Label, DrawsCrispTextAtTheStageResolution)
{
    OffscreenStage screen;
    screen.stage().setColor(Qt::white);
    auto* text = label(screen, "MARGHERITA", format(20));
    text->setPos(10.3, 20.6);
    // Black at alpha 0.7 over white gives 255 * 0.3, about 77, which still counts as ink under the
    // limit of 128.
    text->setAlpha(0.7);
    const QRect ink = inked(screen.render());
    screen.savePng("label-crisp");
    // 20 px Roboto capitals are about 14 points high: 28 device pixels at scale 2.
    EXPECT_GE(ink.height(), 26);
    EXPECT_LE(ink.height(), 30);
    // The label starts at 10.3 points, which is 20.6 device pixels, so ink may not begin before
    // column 20.
    EXPECT_GE(ink.left(), 20);
}

// A format names every part of the face it shows: nothing of the application's own font (which
// the platform may make italic or underlined) reaches the text.
TEST(Label, DrawsItsFormatWhateverTheApplicationsFont)
{
    OffscreenStage screen;
    screen.stage().setColor(Qt::white);
    auto* text = label(screen, "Illl", format(32));
    const QImage plain = screen.render();
    const QFont before = QGuiApplication::font();
    const struct
    {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*change)(QFont&);
    } changes[] = {{"italic", [](QFont& font) { font.setItalic(true); }},
                   {"underlined", [](QFont& font) { font.setUnderline(true); }},
                   {"struck out", [](QFont& font) { font.setStrikeOut(true); }}};
    for (const auto& change : changes) {
        QFont changed = before;
        change.change(changed);
        QGuiApplication::setFont(changed);
        // A new text draws a new picture.
        text->setText("IIII");
        // The other text has to be drawn in between; changing the text there and back without a
        // validation could leave the old picture in use and prove nothing.
        screen.validate();
        text->setText("Illl");
        const bool same = screen.render() == plain;
        // The application font is shared by the whole process, so it is put back before the result
        // is checked and the next case starts from the original.
        QGuiApplication::setFont(before);
        EXPECT_TRUE(same) << change.name;
    }
}

TEST(Label, BackgroundSkinCoversTheWholeLabel)
{
    OffscreenStage screen;
    auto* text = new Label("Sale");
    text->setPadding(6);
    auto* skin = new Image(testkit::solidTexture());
    text->setBackgroundSkin(skin);
    screen.add(text);
    screen.validate();
    // The skin spans the padding of 6 as well as the text, and as child 0 it lies behind the
    // label's other children.
    EXPECT_EQ(skin->size(), text->size());
    EXPECT_EQ(text->childAt(0), skin);

    // The label owns its skin: taking it away disposes it, so a caller must not use the old one
    // again.
    text->setBackgroundSkin(nullptr);
    EXPECT_TRUE(skin->isDisposed());
}

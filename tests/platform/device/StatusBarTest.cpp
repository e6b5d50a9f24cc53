/*
 * Checks the simulated status bar over a stage view of 360 by 640 points. On Android it takes a
 * strip above the stage and moves the viewport down; on iOS it lies over the stage and takes no
 * space. The tests check the layout of the widgets and then the picture that frame() composes from
 * a stage picture at two pixels per point.
 */
#include "platform/device/StatusBar.h"

#include "platform/engine/Stage.h"
#include "platform/engine/StageView.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using platform::StatusBar;

namespace {

// A stage picture of one grey at two pixels per point.
QImage greyStage()
{
    QImage stage(720, 1280, QImage::Format_ARGB32_Premultiplied);
    stage.fill(QColor(128, 128, 128));
    return stage;
}

// Counts exact matches only, so the softened edges of letters are left out. QRect's bottom() and
// right() are the last row and column inside, hence the <= in both loops.
int pixelsOf(const QImage& picture, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += picture.pixel(x, y) == colour ? 1 : 0;
    return count;
}

class StatusBarTest : public testing::Test
{
protected:
    StatusBarTest() : view(&stage)
    {
        view.resize(360, 640);
        view.show();
        QCoreApplication::processEvents();
    }

    // The view is given a pointer to the stage, so the stage is declared first and destroyed last.
    platform::Stage stage;
    platform::StageView view;
};

TEST_F(StatusBarTest, OnAndroidTheStripLiesAboveTheStageInItsColour)
{
    // Made on the heap so that the test can delete it and see current() become null.
    auto* bar = new StatusBar(&view, StatusBar::Kind::Android);
    EXPECT_EQ(StatusBar::current(), bar);
    EXPECT_EQ(view.viewport()->geometry().top(), StatusBar::ANDROID_HEIGHT);
    EXPECT_EQ(bar->spaceAbove(), StatusBar::ANDROID_HEIGHT);
    EXPECT_EQ(bar->color(), QColor(Qt::black)) << "before the app sets one";

    const struct
    {
        QString text;
        QColor expected;
    } rows[] = {{"#005005", QColor(0x00, 0x50, 0x05)},
                {"", Qt::black},
                {"0x005005", Qt::black},
                {"green?", Qt::black}};
    // The rows share one bar and run in order: green is set first, so the black after it shows
    // that unreadable text resets the colour and does not keep the last one.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        bar->setColor(row.text);
        EXPECT_EQ(bar->color(), row.expected);
    }

    bar->setColor("#005005");
    const QImage picture = bar->frame(greyStage(), 2);
    // The strip adds its height in points times the scale of 2, and the stage's first row follows
    // directly below it.
    ASSERT_EQ(picture.size(), QSize(720, 1280 + 2 * StatusBar::ANDROID_HEIGHT));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(0x00, 0x50, 0x05));
    EXPECT_EQ(picture.pixelColor(1, 2 * StatusBar::ANDROID_HEIGHT), QColor(128, 128, 128));
    EXPECT_GT(pixelsOf(picture, QRect(0, 0, 720, 48), qRgb(255, 255, 255)), 0) << "the time in white";

    delete bar;
    EXPECT_EQ(StatusBar::current(), nullptr);
}

TEST_F(StatusBarTest, OnIosTheTextLiesOverTheStageInTheStylesColour)
{
    StatusBar bar(&view, StatusBar::Kind::Ios);
    EXPECT_EQ(bar.spaceAbove(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.geometry().top(), view.viewport()->geometry().top());
    EXPECT_EQ(bar.height(), StatusBar::IOS_HEIGHT);

    const QRect strip(0, 0, 720, 2 * StatusBar::IOS_HEIGHT);
    const struct
    {
        StatusBar::Style style;
        QRgb ink;
        QRgb other;
    } rows[] = {{StatusBar::Style::Default, qRgb(0, 0, 0), qRgb(255, 255, 255)},
                {StatusBar::Style::Light, qRgb(255, 255, 255), qRgb(0, 0, 0)}};
    for (const auto& row : rows) {
        bar.setStyle(row.style, true);
        EXPECT_EQ(bar.style(), row.style);
        const QImage picture = bar.frame(greyStage(), 2);
        ASSERT_EQ(picture.size(), QSize(720, 1280));
        EXPECT_EQ(picture.pixelColor(1, 1), QColor(128, 128, 128)) << "no background of its own";
        // The stage is grey, so black or white pixels can come only from the bar: the style's ink
        // has to appear and the other colour must not.
        EXPECT_GT(pixelsOf(picture, strip, row.ink), 0);
        EXPECT_EQ(pixelsOf(picture, strip, row.other), 0);
    }
}

} // namespace

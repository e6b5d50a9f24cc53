/*
 * Checks the countdown badge of a news item, first as a pure calculation from two date strings and
 * a given time, then as a live control that ticks. Two independent clocks are at work: the member
 * now is the date the badge reads through App, while the hand clock makes its tick fire. A test
 * therefore moves now first and the hand clock second, so that the tick finds the new time.
 */
#include "controls/components/NewsTimeBadge.h"

#include "../ShellScreenKit.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/App.h"
#include "platform/toolkit/Label.h"
#include "support/HandClock.h"
#include "theme/ColorName.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using app::NewsObject;
using app::NewsTimeBadge;

// The expected intervals hold only if the items' date strings, which carry no zone, are read as
// UTC like this one.
const QDateTime NOW = QDateTime(QDate(2030, 1, 4), QTime(12, 0), Qt::UTC);

NewsObject news(const QString& start, const QString& end)
{
    NewsObject item;
    item.id = QStringLiteral("n");
    item.dateStart = start;
    item.dateEnd = end;
    return item;
}

QString text(const char* key)
{
    return common::LocaleManager::getTranslate(QString::fromLatin1(key));
}

class NewsTimeBadgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda reads the member at each call, so assigning now is enough to change the
        // badge's time. It captures the fixture and must not be used after the fixture is gone.
        app::App::setClock([this] { return now; });
    }
    void TearDown() override { app::App::reset(); }

    NewsTimeBadge* shown(const NewsObject& item)
    {
        auto* badge = kit.stage.add(new NewsTimeBadge);
        badge->setItem(item);
        kit.stage.validate();
        return badge;
    }

    ShellScreenKit kit;
    testkit::HandClock clock;
    QDateTime now = NOW;
};

struct FaceCase
{
    const char* name;
    QString start;
    QString end;
    // The rows expect 0 before the start, 1 while running, 2 while running with 21600 s or less to
    // go, and 3 once ended.
    int color;
    const char* titleKey;
    QString time;
};

TEST_F(NewsTimeBadgeTest, ThePhaseTitleTimeAndColourFollowTheDates)
{
    // The start row spans 4 January 12:00:00 to 6 January 15:04:05, which is 2 days and 03:04:05.
    // Before the start a space precedes the clock part, even without days, as in " 00:05:00";
    // while running there is none. An end equal to NOW already counts as ended. In the last row
    // the start lacks a time of day and is ignored, otherwise the item would still lie ahead.
    const QList<FaceCase> rows{
        {"start 2 d 3 h 4 min 5 s away", "2030-01-06 15:04:05", "2030-02-01 00:00:00", 0,
         "RENDERER_NEWS_TITLE_TIME_BEFORE", "2d. 03:04:05"},
        {"end 30 h away", "", "2030-01-05 18:00:00", 1, "RENDERER_NEWS_TITLE_TIME_PROGRESS", "1d.06:00:00"},
        {"start 5 min away, no end", "2030-01-04 12:05:00", "", 0, "RENDERER_NEWS_TITLE_TIME_BEFORE",
         " 00:05:00"},
        {"end 21600 s away", "2030-01-01 00:00:00", "2030-01-04 18:00:00", 2,
         "RENDERER_NEWS_TITLE_TIME_PROGRESS", "06:00:00"},
        {"end 21601 s away", "", "2030-01-04 18:00:01", 1, "RENDERER_NEWS_TITLE_TIME_PROGRESS", "06:00:01"},
        {"end 86400 s away: no days", "", "2030-01-05 12:00:00", 1, "RENDERER_NEWS_TITLE_TIME_PROGRESS",
         "00:00:00"},
        {"end 86401 s away", "", "2030-01-05 12:00:01", 1, "RENDERER_NEWS_TITLE_TIME_PROGRESS",
         "1d.00:00:01"},
        {"ended", "2030-01-01 00:00:00", "2030-01-04 12:00:00", 3, "RENDERER_NEWS_TITLE_TIME_ENDED", ""},
        {"a malformed start counts as none", "2030-01-06", "2030-01-04 11:00:00", 3,
         "RENDERER_NEWS_TITLE_TIME_ENDED", ""},
    };
    for (const FaceCase& row : rows) {
        const std::optional<NewsTimeBadge::Face> face = NewsTimeBadge::faceOf(news(row.start, row.end), NOW);
        ASSERT_TRUE(face) << row.name;
        EXPECT_EQ(face->colorIndex, row.color) << row.name;
        EXPECT_EQ(face->title, text(row.titleKey)) << row.name;
        EXPECT_EQ(face->time, row.time) << row.name;
    }
    EXPECT_EQ(text("RENDERER_NEWS_TITLE_TIME_BEFORE"), "Begins: ");
    EXPECT_EQ(text("RENDERER_NEWS_TITLE_TIME_PROGRESS"), "Ends in: ");
}

TEST_F(NewsTimeBadgeTest, NoBadgeAndNoTickWithoutAUsableDateOrAfterAStartWithoutEnd)
{
    // In order: no dates, a start already past with no end, two unreadable strings, and zero
    // dates. None of them gives a phase to show.
    const QList<std::pair<QString, QString>> rows{
        {"", ""},
        {"2029-12-01 00:00:00", ""},
        {"2030-01-06", "soon"},
        {"0000-00-00 00:00:00", "0000-00-00 00:00:00"},
    };
    for (const auto& [start, end] : rows) {
        EXPECT_FALSE(NewsTimeBadge::faceOf(news(start, end), NOW)) << start.toStdString();
        NewsTimeBadge* badge = shown(news(start, end));
        EXPECT_FALSE(badge->isVisible()) << start.toStdString();
        EXPECT_FALSE(badge->includeInLayout());
        EXPECT_FALSE(badge->isTickPending()) << start.toStdString();
    }
}

TEST_F(NewsTimeBadgeTest, TheBadgeCountsDownEverySecondAndTurnsToTheRunningPhase)
{
    NewsTimeBadge* badge = shown(news("2030-01-04 12:00:02", "2030-01-05 18:00:00"));
    EXPECT_EQ(badge->timeLabel()->text(), " 00:00:02");
    EXPECT_EQ(badge->colorIndex(), NewsTimeBadge::BEFORE_START);
    EXPECT_EQ(badge->titleLabel()->text(), "Begins: ");

    now = now.addSecs(1);
    clock.advance(1);
    EXPECT_EQ(badge->timeLabel()->text(), " 00:00:01");
    // The date jumps two seconds while the tick fires once, to 12:00:03, one second past the
    // start. From there to 18:00:00 the next day is 1 day and 05:59:57.
    now = now.addSecs(2);
    clock.advance(1);
    EXPECT_EQ(badge->titleLabel()->text(), "Ends in: ");
    EXPECT_EQ(badge->timeLabel()->text(), "1d.05:59:57");
    EXPECT_EQ(badge->colorIndex(), NewsTimeBadge::RUNNING);
    EXPECT_TRUE(badge->isTickPending());
}

TEST_F(NewsTimeBadgeTest, ANewItemOnATickingBadgeLeavesOneTickThatShowsIt)
{
    NewsTimeBadge* badge = shown(news("", "2030-01-05 18:00:00"));
    ASSERT_TRUE(badge->isTickPending());
    badge->setItem(news("", "2030-01-04 12:00:10"));
    badge->setItem(news("", "2030-01-04 12:00:20"));
    // One tick: a second later the badge looked once more, with the last item.
    now = now.addSecs(1);
    clock.advance(1);
    EXPECT_EQ(badge->timeLabel()->text(), "00:00:19");
    now = now.addSecs(1);
    // The date already stands at 12:00:02, so a leftover tick from an earlier setItem would show
    // 18 here. The single remaining tick is due only after the other half second.
    clock.advance(0.5);
    EXPECT_EQ(badge->timeLabel()->text(), "00:00:19") << "no second tick half a second later";
    clock.advance(0.5);
    EXPECT_EQ(badge->timeLabel()->text(), "00:00:18");

    badge->setItem(std::nullopt);
    EXPECT_FALSE(badge->isVisible());
    // Hiding is immediate, but the tick is checked only after another second, when a pending one
    // has had its chance to fire and find no item.
    clock.advance(1);
    EXPECT_FALSE(badge->isTickPending()) << "no item: the tick ends";
}

TEST_F(NewsTimeBadgeTest, AShortColourListTakesTheBuiltInColoursForMissingPhases)
{
    QJsonObject colors = app::AppTheme::colors();
    // The list covers index 0 alone, so index 3 falls back to its built-in colour; with the whole
    // key removed further down, index 2 does so too.
    colors.insert(app::ColorName::news_status, QJsonArray{"0x112233"});
    app::AppTheme::setColors(colors);
    EXPECT_EQ(app::AppTheme::listColor(app::ColorName::news_status, 0), 0x112233u);
    // The built-in ended colour.
    EXPECT_EQ(app::AppTheme::listColor(app::ColorName::news_status, 3), 0x6b6b6bu);
    colors.remove(app::ColorName::news_status);
    app::AppTheme::setColors(colors);
    EXPECT_EQ(app::AppTheme::listColor(app::ColorName::news_status, 2), 0xbe1522u);
    NewsTimeBadge* badge = shown(news("", "2030-01-04 11:00:00"));
    EXPECT_EQ(badge->colorIndex(), NewsTimeBadge::ENDED);
    EXPECT_TRUE(badge->isVisible());
}

} // namespace

/*
 * Shows the opening hours of demo points in one reused block and checks its rows, its banner for
 * uniform weeks and its open or closed status. A point's week comes from Place by id, goes through
 * setData, and is read back from the labels after the stage is validated. Two clocks are at work:
 * the app's clock returns the fixture's now and decides what is open, while the hand clock drives
 * the block's repeated check. A test therefore sets now before it shows a week or advances the
 * hand clock.
 */
#include "controls/fragments/MainAboutRendererWorkFragment.h"

#include "../ShellScreenKit.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/App.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "support/DemoMenu.h"
#include "support/HandClock.h"
#include "theme/AppTheme.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using app::MainAboutRendererWorkFragment;
using Status = MainAboutRendererWorkFragment::Status;

// A Friday at noon, local time.
const QDateTime FRIDAY_NOON(QDate(2030, 1, 4), QTime(12, 0));

// Holds the time, the stage and the block that the tests share, and pins the app's clock before
// the menu is loaded.
class MainAboutRendererWorkFragmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda captures the fixture and reads now at each call, so assigning now is enough
        // to move the time. TearDown resets the app while the fixture still exists.
        app::App::setClock([this] { return now; });
        testkit::loadDemoMenu("about", "210", "http://127.0.0.1:9/files");
    }
    void TearDown() override { app::App::reset(); }

    static QJsonArray weekOf(const QString& pointId)
    {
        return app::Place::getPointById(pointId)["worktime"].toArray();
    }

    MainAboutRendererWorkFragment* shown(const QJsonArray& week)
    {
        // The block is made once and then given one week after another, so rows, banner and
        // visibility left from the previous week would show up as failures.
        if (!block) {
            block = kit.stage.add(new MainAboutRendererWorkFragment);
            block->setWidth(300);
        }
        block->setData(week);
        kit.stage.validate();
        return block;
    }

    static QStringList rows(const MainAboutRendererWorkFragment* block)
    {
        QStringList texts;
        for (int row = 0; row < block->rowCount(); ++row) {
            // A row counts as gray if both labels have the gray style; a row with just one of them
            // gray is reported as a normal one and so fails a closed day.
            const bool gray = block->dayLabel(row)->hasStyleName(app::AppTheme::STYLE_LABEL_REGULAR_GRAY) &&
                              block->hoursLabel(row)->hasStyleName(app::AppTheme::STYLE_LABEL_REGULAR_GRAY);
            texts.append(block->dayLabel(row)->text() + " " + block->hoursLabel(row)->text() +
                         (gray ? " (gray)" : ""));
        }
        return texts;
    }

    ShellScreenKit kit;
    testkit::HandClock clock;
    QDateTime now = FRIDAY_NOON;
    MainAboutRendererWorkFragment* block = nullptr;
};

TEST_F(MainAboutRendererWorkFragmentTest, NeighbouringDaysWithTheSameHoursShareARow)
{
    struct Row
    {
        const char* point;
        QStringList rows;
    };
    // Two neighbours are joined by a comma and longer runs by a dash, as in Sa,Su and Mo-Fr. The
    // week runs from Monday to Sunday and does not wrap: in a2, Monday and Sunday have the same
    // hours yet keep separate rows. Closed days form groups as well, and hours past midnight stay
    // with the day they begin on, as in Fr 18:00 to 02:00.
    const QList<Row> table{
        {"a1", {"Mo-Fr 10:00  -  22:00", "Sa,Su 11:00  -  23:00"}},
        {"a2", {"Mo 10:00  -  22:00", "Tu-Sa 09:00  -  22:00", "Su 10:00  -  22:00"}},
        {"a3", {"Mo,Tu Closed (gray)", "We-Su 10:00  -  22:00"}},
        {"b1", {"Mo-Sa 24 hours", "Su 10:00  -  22:00"}},
        {"b2", {"Mo-Su 10:00  -  00:00"}},
        {"b3",
         {"Mo-We 12:00  -  20:00", "Th Closed (gray)", "Fr 18:00  -  02:00", "Sa Closed (gray)",
          "Su 12:00  -  20:00"}},
    };
    for (const Row& row : table) {
        MainAboutRendererWorkFragment* hours = shown(weekOf(row.point));
        EXPECT_EQ(rows(hours), row.rows) << row.point;
        EXPECT_FALSE(hours->showsBanner()) << row.point;
        EXPECT_TRUE(hours->statusLabel()->isVisible()) << row.point;
    }
}

TEST_F(MainAboutRendererWorkFragmentTest, AWeekOpenAllDayOrClosedEveryDayShowsOneBanner)
{
    struct Row
    {
        const char* point;
        const char* textKey;
        QRgb color;
    };
    for (const Row& row : {Row{"a4", "FRAGMENT_MAIN_ABOUT_WORK_ALWAYS_OPEN", 0x3b9e40},
                           Row{"a5", "FRAGMENT_MAIN_ABOUT_WORK_ALWAYS_OPEN", 0x3b9e40},
                           Row{"a6", "FRAGMENT_MAIN_ABOUT_WORK_ALWAYS_CLOSED", 0xcb3338}}) {
        MainAboutRendererWorkFragment* hours = shown(weekOf(row.point));
        EXPECT_TRUE(hours->showsBanner()) << row.point;
        EXPECT_EQ(hours->bannerLabel()->text(), common::LocaleManager::getTranslate(row.textKey))
            << row.point;
        // The mask drops the alpha byte, so just red, green and blue are compared.
        EXPECT_EQ(hours->banner()->color() & 0xffffff, row.color) << row.point;
        EXPECT_EQ(hours->rowCount(), 0) << row.point;
        EXPECT_FALSE(hours->statusLabel()->isVisible()) << row.point;
        EXPECT_FALSE(hours->titleLabel()->isVisible()) << row.point;
    }
}

TEST_F(MainAboutRendererWorkFragmentTest, OneBlockReusedShowsExactlyWhatEachPointHas)
{
    // The array starts on Sunday, so index 3 is Wednesday. Closing it splits Mo-Fr into Mo,Tu,
    // then We, then Th,Fr, which makes four groups with the weekend. The object read from the
    // array is a copy and must be stored back.
    QJsonArray fourGroups = weekOf("a1");
    QJsonObject wednesday = fourGroups[3].toObject();
    wednesday["isWorking"] = false;
    fourGroups[3] = wednesday;
    EXPECT_EQ(rows(shown(fourGroups)), (QStringList{"Mo,Tu 10:00  -  22:00", "We Closed (gray)",
                                                    "Th,Fr 10:00  -  22:00", "Sa,Su 11:00  -  23:00"}));
    // Four rows shrink to two, then give way to a banner, then grow to three again, all in the
    // same block.
    EXPECT_EQ(shown(weekOf("a1"))->rowCount(), 2);
    EXPECT_TRUE(shown(weekOf("a4"))->showsBanner());
    MainAboutRendererWorkFragment* three = shown(weekOf("a2"));
    EXPECT_FALSE(three->showsBanner());
    EXPECT_EQ(rows(three).size(), 3);
    EXPECT_TRUE(three->statusLabel()->isVisible());
    EXPECT_EQ(three->statusLabel()->text(), "Open now");
    // Fewer than seven days hide the block.
    MainAboutRendererWorkFragment* six = shown(weekOf("b5"));
    EXPECT_EQ(weekOf("b5").size(), 6);
    EXPECT_FALSE(six->isVisible());
    EXPECT_FALSE(six->includeInLayout());
}

TEST_F(MainAboutRendererWorkFragmentTest, ADayNameListShorterThanSevenFallsBackToTheFixedNames)
{
    // The list has six names, one short of a week. It is then ignored as a whole, and all the
    // labels use the built-in Russian names instead of mixing the two sets.
    common::LocaleManager::addVocabulary(
        "en_US", {{"fragment_main_about_renderer_work_day_name", "Su,Mo,Tu,We,Th,Fr"}});
    EXPECT_EQ(rows(shown(weekOf("a1"))), (QStringList{"Пн-Пт 10:00  -  22:00", "Сб,Вс 11:00  -  23:00"}));
}

TEST_F(MainAboutRendererWorkFragmentTest, OpenNowFollowsTheSpansOfTheDataModel)
{
    struct Row
    {
        const char* point;
        QDateTime at;
        Status status;
    };
    const QDate friday = FRIDAY_NOON.date();
    // The Friday span of b3 runs from 18:00 to 02:00, so Saturday 01:00 is open although Saturday
    // itself is closed, and 02:00 is already closed because the end is exclusive. Thursday 01:00
    // is closed, as Wednesday ends at 20:00. For b2, shown as closing at 00:00, the span ends at
    // 23:59: it is open at 23:58 and closed a minute later.
    const QList<Row> table{
        {"b3", QDateTime(friday, QTime(23, 59)), Status::Open},
        {"b3", QDateTime(friday.addDays(1), QTime(1, 0)), Status::Open},
        {"b3", QDateTime(friday.addDays(1), QTime(2, 0)), Status::Closed},
        {"b3", QDateTime(friday.addDays(-1), QTime(1, 0)), Status::Closed},
        {"b3", QDateTime(friday, QTime(17, 59)), Status::Closed},
        {"b4", QDateTime(friday, QTime(8, 59)), Status::Open},
        {"b4", QDateTime(friday, QTime(9, 0)), Status::Open},
        {"b2", QDateTime(friday, QTime(23, 58)), Status::Open},
        {"b2", QDateTime(friday, QTime(23, 59)), Status::Closed},
        {"b2", QDateTime(friday, QTime(9, 59)), Status::Closed},
    };
    for (const Row& row : table) {
        // The time has to be set first, since the status is read right after the week is shown.
        now = row.at;
        EXPECT_EQ(shown(weekOf(row.point))->status(), row.status)
            << row.point << " " << row.at.toString().toStdString();
    }
    // The card and the data model's table agree for every point with a week.
    for (const QJsonValue point : app::Place::points()) {
        const QString id = common::Loose::toText(point["id"]);
        // Shorter weeks hide the block, so they are left out of the comparison.
        if (point["worktime"].toArray().size() == 7) {
            EXPECT_EQ(shown(point["worktime"].toArray())->spans(), app::Place::getWorktimeFor(id))
                << id.toStdString();
        }
    }
}

TEST_F(MainAboutRendererWorkFragmentTest, TheStatusFollowsAClosingWithinFiveSeconds)
{
    // Three seconds before 23:59, when b2 closes.
    now = QDateTime(FRIDAY_NOON.date(), QTime(23, 58, 57));
    MainAboutRendererWorkFragment* hours = shown(weekOf("b2"));
    EXPECT_EQ(hours->statusLabel()->text(), "Open now");
    // Moving now does not by itself refresh the label; the pending check does that once the hand
    // clock passes CHECK_SECONDS. The extra 0.05 puts the advance clearly beyond the interval.
    now = now.addSecs(3);
    clock.advance(MainAboutRendererWorkFragment::CHECK_SECONDS + 0.05);
    EXPECT_EQ(hours->statusLabel()->text(), "Closed now");
    EXPECT_TRUE(hours->isCheckPending());
    // Disposing must cancel the repeated check, or it would go on for a block that is gone.
    hours->dispose();
    EXPECT_FALSE(hours->isCheckPending());
    // The pointer is cleared so that shown() would build a new block and not reuse the disposed
    // one.
    block = nullptr;
}

} // namespace

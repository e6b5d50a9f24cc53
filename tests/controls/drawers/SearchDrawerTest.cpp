/*
 * Checks a drawer that offers a list of entries with a search field, slides in from the right and
 * reports what the guest does. Its constructor also puts it on show, so a test only creates it and
 * runs the hand clock through the slide. Reports arrive as custom events and are collected in
 * order: a choice comes at once, DESTROY only when the slide out has ended.
 */
#include "controls/drawers/SearchDrawer.h"
#include "common/controls/Input.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/DefaultDrawerRenderer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/Quad.h"
#include "theme/AppJson.h"
#include "theme/AppTheme.h"

#include "support/HandClock.h"
#include "support/KeyInput.h"
#include "support/OffscreenStage.h"
#include "support/TextEntry.h"
#include "support/TouchInput.h"

#include <gtest/gtest.h>

using app::DefaultDrawerRenderer;
using app::SearchDrawer;
using platform::PopUpManager;

namespace {

// A missing name reads as an empty string, so an entry without one still takes its place in the
// result.
QStringList namesOf(const QJsonArray& entries)
{
    QStringList names;
    for (const QJsonValue entry : entries)
        names << entry["name"].toString();
    return names;
}

// A city drawer over a plain screen under the built-in theme, and what it reported.
class SearchDrawerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        common::LocaleManager::reset();
        app::AppJson::addTranslations();
        screen.add(new platform::Quad(360, 640, 0xeeeeee));
        opener = screen.add(new platform::Quad(10, 10));
    }
    void TearDown() override
    {
        common::LocaleManager::reset();
        app::AppTheme::reset();
    }

    void open(const QJsonArray& entries)
    {
        // Held by a raw new and a QPointer, because the drawer goes away by itself after closing;
        // the fixture never deletes it.
        drawer = new SearchDrawer(entries, "CITY", "Выберите город", opener);
        drawer->addEventListener(common::CustomEvent::EVENT, drawer,
                                 [this](platform::Event& event) { reports << event.data().toMap(); });
        clock.advance(SearchDrawer::SLIDE_SECONDS);
    }

    // Taps the search field, as a guest does, and types.
    void type(const QString& keys)
    {
        // A new value arrives through the field as key input, so the drawer's own handling of text
        // changes does the filtering.
        testkit::typeInto(drawer->searchField(), keys);
        clock.advance(common::Input::FLOAT_DURATION);
    }

    DefaultDrawerRenderer* row(int index) const
    {
        return qobject_cast<DefaultDrawerRenderer*>(drawer->list()->rendererAt(index));
    }

    QStringList operations() const
    {
        QStringList names;
        for (const QVariantMap& report : reports)
            names << report.value("operation").toString();
        return names;
    }

    testkit::HandClock clock;
    testkit::OffscreenStage screen;
    app::AppTheme theme;
    platform::DisplayObject* opener = nullptr;
    QPointer<SearchDrawer> drawer;
    QList<QVariantMap> reports;
};

// For the search "AB", abc matches at the start, xab at the end and Bcd not at all. The third is
// the chosen one, and the fourth has no name.
const QJsonArray CITIES{QJsonObject{{"id", "1"}, {"name", "abc"}}, QJsonObject{{"id", "2"}, {"name", "xab"}},
                        QJsonObject{{"id", "3"}, {"name", "Bcd"}, {"isSelected", true}},
                        QJsonObject{{"id", "4"}}};

} // namespace

TEST_F(SearchDrawerTest, TheSearchMatchesNamesAnywhereWhateverTheCase)
{
    open(CITIES);
    EXPECT_EQ(namesOf(drawer->shownEntries()), (QStringList{"abc", "xab", "Bcd", ""}));
    type("AB");
    EXPECT_EQ(namesOf(drawer->shownEntries()), (QStringList{"abc", "xab"}));
    EXPECT_EQ(drawer->list()->dataProvider()->length(), 2);
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->title()->text(), "xab");
    screen.savePng("search-drawer-filtered");

    // Two erased characters empty the field, and an empty search lets every entry through, the
    // nameless one included.
    testkit::eraseIn(drawer->searchField(), 2);
    clock.advanceFrames(1);
    EXPECT_EQ(drawer->searchField()->text(), "");
    EXPECT_EQ(namesOf(drawer->shownEntries()), (QStringList{"abc", "xab", "Bcd", ""}))
        << "the entry without a name comes back";
}

TEST_F(SearchDrawerTest, ItSlidesInFromTheRightAndMarksOnlyTheChosenEntry)
{
    open(CITIES);
    EXPECT_DOUBLE_EQ(drawer->width(), 270);
    // The stage is 360 wide and the drawer 270, which leaves its left edge at 90 once it has slid
    // in.
    EXPECT_DOUBLE_EQ(drawer->x(), 90);
    EXPECT_EQ(drawer->titleLabel()->text(), "Выберите город");
    EXPECT_EQ(drawer->searchField()->prompt(), "Поиск");
    ASSERT_NE(row(2), nullptr);
    EXPECT_FALSE(row(0)->isMarked());
    EXPECT_TRUE(row(2)->isMarked());
    screen.savePng("search-drawer");
}

TEST_F(SearchDrawerTest, AStreetIsNeverShownAsTheChoice)
{
    // The cityId is what makes this entry a street, and it outweighs isSelected.
    open({QJsonObject{{"id", "7"}, {"name", "Lenina"}, {"cityId", "1"}, {"isSelected", true}}});
    ASSERT_NE(row(0), nullptr);
    EXPECT_FALSE(row(0)->isMarked());
}

TEST_F(SearchDrawerTest, AChoiceIsReportedFirstAndTheCloseAfterTheSlideOut)
{
    open(CITIES);
    testkit::tap(row(1));
    // No time has passed since the tap, so DESTROY must not be there yet. The assertion also
    // guards first(), which needs a list that is not empty.
    ASSERT_EQ(operations(), QStringList{"CITY"});
    const QVariantMap choice = reports.first();
    EXPECT_EQ(choice.value("screen"), "searchDrawer");
    EXPECT_EQ(choice.value("item").toMap().value("id"), "2");
    EXPECT_EQ(choice.value("parent").value<platform::DisplayObject*>(), opener);

    // The extra hundredth of a second carries the clock safely past the end of the slide.
    clock.advance(SearchDrawer::SLIDE_SECONDS + 0.01);
    EXPECT_EQ(operations(), (QStringList{"CITY", "DESTROY"}));
    EXPECT_EQ(reports.last().value("parent").value<platform::DisplayObject*>(), opener);
    // Either state is accepted: already deleted, or disposed and still waiting for deletion.
    EXPECT_TRUE(drawer.isNull() || drawer->isDisposed());
    EXPECT_EQ(PopUpManager::current()->popUpCount(), 0);
}

TEST_F(SearchDrawerTest, TheVeilAndTheBackKeyCloseItWithoutAChoice)
{
    open(CITIES);
    // With the drawer's edge at 90, x = 30 falls on the veil beside it.
    testkit::tapAt(screen.stage(), {30, 300});
    clock.advance(SearchDrawer::SLIDE_SECONDS + 0.01);
    EXPECT_EQ(operations(), QStringList{"DESTROY"});

    // Reports pile up across drawers, so the first DESTROY is removed before the second drawer
    // opens.
    reports.clear();
    open(CITIES);
    EXPECT_TRUE(testkit::pressBack(screen.stage()));
    // The key press alone moves nothing: the clock has not advanced, so the drawer is still at its
    // open position.
    EXPECT_DOUBLE_EQ(drawer->x(), 90) << "it starts to slide out";
    clock.advance(SearchDrawer::SLIDE_SECONDS + 0.01);
    EXPECT_EQ(operations(), QStringList{"DESTROY"});
}

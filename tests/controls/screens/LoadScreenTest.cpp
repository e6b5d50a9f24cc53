/*
 * Feeds API and download events straight into the loading screen's handlers and checks the state,
 * message, progress bar and repeat request that follow. Both kinds of event act on the same
 * current state: failures lead to a repeat or connection message, and download progress leads back
 * to loading. The fixture shows a new screen for each test, and kit gathers what the screen sends
 * out.
 */
#include "controls/screens/LoadScreen.h"

#include "../ShellScreenKit.h"
#include "common/events/CustomEvent.h"
#include "common/events/DownloadEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ProgressBar.h"
#include "support/TouchInput.h"
#include "values/States.h"

#include <gtest/gtest.h>

namespace {

using app::LoadScreen;
using app::States;
using common::ApiEvent;

class LoadScreenTest : public testing::Test
{
protected:
    // The initialiser uses kit, which works because kit is declared before screen and members are
    // built in that order.
    LoadScreenTest() : screen(kit.show(new LoadScreen)) { screen->setSize(360, 640); }

    // Builds an API event with only type and data set; the data stays a null value for outcomes
    // that need none.
    static ApiEvent outcome(const QString& type, const QJsonValue& data = {})
    {
        ApiEvent event;
        event.type = type;
        event.data = data;
        return event;
    }

    // Calls the handler directly, so the state has already changed when this returns and no
    // waiting is needed.
    void download(const QString& type, const QVariantMap& data = {})
    {
        common::DownloadEvent event(type, data);
        screen->downloadManager_handler(event);
    }

    ShellScreenKit kit;
    LoadScreen* screen;
};

TEST_F(LoadScreenTest, ShowsEachStateWithItsMessageAndWayOn)
{
    // The spinner column also stands for the progress bar, as the two show together. A critical
    // error has neither these nor the repeat button, so it offers no way on.
    const struct
    {
        QString state;
        const char* message;
        bool spinner;
        bool repeat;
    } rows[] = {
        {States::STATE_LOADING, "SCREEN_LOAD_MESSAGE_STATE_LOADING", true, false},
        {States::STATE_INTERNET_CONNECTION_ERROR, "SCREEN_LOAD_MESSAGE_STATE_INTERNET_CONNECTION_ERROR",
         false, true},
        {States::STATE_REPEAT, "SCREEN_LOAD_MESSAGE_STATE_REPEAT", false, true},
        {States::STATE_CRITICAL_ERROR, "SCREEN_LOAD_MESSAGE_STATE_CRITICAL_ERROR", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state.toStdString());
        screen->setCurrentState(row.state);
        EXPECT_EQ(screen->message()->text(), common::LocaleManager::getTranslate(row.message));
        EXPECT_EQ(screen->spinner()->isVisible(), row.spinner);
        EXPECT_EQ(screen->progressBar()->isVisible(), row.spinner);
        EXPECT_EQ(screen->repeatButton()->isVisible(), row.repeat);
        // A hidden button must also leave the layout, or its empty space would remain.
        EXPECT_EQ(screen->repeatButton()->includeInLayout(), row.repeat);
    }
    EXPECT_EQ(screen->repeatButton()->label(),
              common::LocaleManager::getTranslate("SCREEN_LOAD_BUTTON_REPEAT"));
    screen->setCurrentState(States::STATE_REPEAT);
    kit.stage.savePng("load-screen-repeat");
}

TEST_F(LoadScreenTest, FailuresShowTheRepeatAndTheConnectionComingBackRepeatsOnce)
{
    // A success by itself changes nothing here; it takes a fault to leave the loading state.
    screen->api_eventHandler(outcome(ApiEvent::SUCCESS));
    EXPECT_EQ(screen->currentState(), States::STATE_LOADING);
    screen->api_eventHandler(outcome(ApiEvent::FAULT_ERROR));
    EXPECT_EQ(screen->currentState(), States::STATE_REPEAT);

    // Back on line while no connection error shows: nothing.
    screen->api_eventHandler(outcome(ApiEvent::INTERNET_CONNECTION, true));
    EXPECT_TRUE(kit.events.isEmpty());

    screen->api_eventHandler(outcome(ApiEvent::INTERNET_CONNECTION, false));
    EXPECT_EQ(screen->currentState(), States::STATE_INTERNET_CONNECTION_ERROR);
    // A download error does not hide the connection message.
    download(common::DownloadEvent::ERROR);
    EXPECT_EQ(screen->currentState(), States::STATE_INTERNET_CONNECTION_ERROR);
    screen->api_eventHandler(outcome(ApiEvent::INTERNET_CONNECTION, true));
    // One event in all: the earlier return of the connection sent nothing, and this one asks for
    // the repeat. The screen only asks; its own state stays as it was.
    ASSERT_EQ(kit.events.size(), 1);
    EXPECT_EQ(kit.events.first(), (QVariantMap{{"screen", "loadScreen"}, {"operation", "REPEAT"}}));
    EXPECT_EQ(screen->currentState(), States::STATE_INTERNET_CONNECTION_ERROR);
}

TEST_F(LoadScreenTest, ProgressBringsBackTheLoadingStateAndFillsTheBar)
{
    screen->setCurrentState(States::STATE_REPEAT);
    // 30 of 120 bytes fill a quarter of the bar, and the progress itself takes the screen out of
    // the repeat state.
    download(common::DownloadEvent::PROGRESS, {{"bytesLoaded", 30}, {"bytesTotal", 120}});
    EXPECT_EQ(screen->currentState(), States::STATE_LOADING);
    EXPECT_DOUBLE_EQ(screen->progressBar()->value(), 0.25);

    // A picture's progress moves the bar only; a total still unknown shows it empty.
    screen->setCurrentState(States::STATE_REPEAT);
    // The cache event travels the same path with 60 of 120, so the bar goes to a half while the
    // repeat state stays.
    download(common::CustomEvent::CACHE, {{"bytesLoaded", 60}, {"bytesTotal", 120}});
    EXPECT_EQ(screen->currentState(), States::STATE_REPEAT);
    EXPECT_DOUBLE_EQ(screen->progressBar()->value(), 0.5);
    // A total of 0 must not be divided by; the bar drops from 0.5 back to 0.
    download(common::DownloadEvent::PROGRESS, {{"bytesLoaded", 60}, {"bytesTotal", 0}});
    EXPECT_DOUBLE_EQ(screen->progressBar()->value(), 0);
}

TEST_F(LoadScreenTest, TheRepeatButtonAsksForARepeat)
{
    screen->setCurrentState(States::STATE_REPEAT);
    // Lays out the button that the new state has just shown, so that the tap finds it in its
    // place.
    kit.stage.validate();
    testkit::tap(screen->repeatButton());
    EXPECT_EQ(kit.operations(), QStringList{"REPEAT"});
}

} // namespace

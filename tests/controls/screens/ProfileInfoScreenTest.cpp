#include "controls/screens/ProfileInfoScreen.h"

#include "app/DispatchFixture.h"
#include "common/controls/Input.h"
#include "common/events/CustomEvent.h"
#include "common/utils/DateTime.h"
#include "controls/fragments/ProfileInfoFragment.h"
#include "controls/fragments/ProfileRankFragment.h"
#include "controls/popups/PopupFactories.h"
#include "controls/screens/ProfileScreen.h"
#include "data/App.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/TabNavigator.h"
#include "support/HandClock.h"
#include "support/TextEntry.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace {

using app::ProfileInfoScreen;
using app::ProfileScreen;
using app::Screens;
using app::User;

const QString SAVE = QStringLiteral("ProfileController/SaveProfile");
const QString GET_PROFILE = QStringLiteral("ProfileController/GetProfile");

// The profile of the demo server's profile account, signed in with one of its guests.
class ProfileInfoScreenTest : public DispatchFixture
{
protected:
    // The start comes before addScreen because the screen is registered on the navigator of main.
    // The guest is not signed in here, as the tests use different accounts.
    void SetUp() override
    {
        DispatchFixture::SetUp();
        startWithProbes(QStringLiteral("test.profile"));
        main->navigator()->addScreen(Screens::PROFILE, [] { return new ProfileScreen; });
        ASSERT_TRUE(waitForScreen(Screens::MAIN));
        ASSERT_TRUE(settle());
        // The factory stores the pop-up it makes, so a non-null birthdayPicker proves that the
        // card asked for the picker, and a later opening overwrites the earlier pointer.
        app::PopupFactories::add(Screens::POPUP_BIRTHDAY,
                                 [this](const QVariant&) -> platform::DisplayObject* {
                                     birthdayPicker = new StandInPopup(Screens::POPUP_BIRTHDAY);
                                     return birthdayPicker;
                                 });
    }

    // Gives null when the active screen is not the profile or its active page is not the info tab,
    // so callers assert the result before using it. No tab is chosen: the info page is the one the
    // profile opens on.
    ProfileInfoScreen* openAs(const QString& digits)
    {
        signIn(digits);
        open(Screens::PROFILE);
        advance(0.4);
        auto* profile = activeScreen<ProfileScreen>();
        return profile ? qobject_cast<ProfileInfoScreen*>(profile->activePage()) : nullptr;
    }

    // Time has to pass before the button is asked about, so the answer reflects the last edit.
    // Calling this moves the app's time on by 0.4 s.
    bool saveShown(ProfileInfoScreen* info)
    {
        advance(0.4);
        return info->isSaveShown();
    }

    // Waits for one save more than were counted before the tap, so it can be used again after
    // earlier saves. A failed ASSERT in here leaves only this helper, not the test that called it.
    void save(ProfileInfoScreen* info)
    {
        // The button has unfolded.
        advance(0.4);
        const int before = int(calls().count(SAVE));
        testkit::tap(info->saveButton());
        ASSERT_TRUE(waitForCall(SAVE, before + 1));
        ASSERT_TRUE(settle());
    }

    // The birthday pop-up answers as its OK does.
    void answerBirthday(const QDateTime& day)
    {
        ASSERT_TRUE(birthdayPicker);
        birthdayPicker->dispatchEventWith(common::CustomEvent::EVENT, false,
                                          QVariantMap{{"operation", app::Operations::APPLY},
                                                      {"screen", Screens::POPUP_BIRTHDAY},
                                                      {"day", day}});
    }

    // A QPointer turns null when its object is deleted, so a closed and destroyed picker does not
    // leave a dangling pointer behind.
    QPointer<StandInPopup> birthdayPicker;
};

TEST_F(ProfileInfoScreenTest, SaveShowsForADifferentNameAndSendsTheCardsRecord)
{
    ProfileInfoScreen* info = openAs("1234567890");
    ASSERT_NE(info, nullptr);
    app::ProfileInfoFragment* card = info->card();
    EXPECT_EQ(card->nameInput()->text(), "Anna");
    EXPECT_EQ(card->phoneInput()->text(), "1234567890") << "after the +7 prefix";
    EXPECT_FALSE(card->phoneInput()->isEditable());
    EXPECT_EQ(card->codeInput()->text(), "client-7890");
    EXPECT_EQ(card->dateInput()->text(), "") << "a zero birthday";
    EXPECT_FALSE(saveShown(info));
    stage.savePng("profile-info");

    // Typing appends: "Anna" becomes "Annabel", and erasing three characters gives "Anna" again.
    // Save must hide then, which shows that the card is compared with the held profile and not
    // merely marked as edited.
    testkit::typeInto(card->nameInput(), "bel");
    EXPECT_TRUE(saveShown(info));
    testkit::eraseIn(card->nameInput(), 3);
    EXPECT_FALSE(saveShown(info)) << "the held name typed back";
    testkit::typeInto(card->nameInput(), "-Maria");
    save(info);
    const demo::LoggedRequest sent = server.log().of("ProfileController", "SaveProfile").last();
    EXPECT_TRUE(sent.accepted());
    // The whole object is compared, so an extra field fails as well as a missing one. The id goes
    // out empty although the card shows client-7890, and the unset birthday goes out as a zero
    // timestamp.
    EXPECT_EQ(sent.data.value("item").toObject(), (QJsonObject{{"id", ""},
                                                               {"name", "Anna-Maria"},
                                                               {"phone", "1234567890"},
                                                               {"birthday", "0000-00-00 00:00:00"},
                                                               {"isNew", false},
                                                               {"loyalties", 0},
                                                               {"rank", QJsonValue()}}));
    EXPECT_EQ(User::client().name, "Anna-Maria") << "the answer's profile";
    // The request carried an empty id, so this makes sure that the held profile did not take that
    // over.
    EXPECT_EQ(User::client().id, "client-7890");
    EXPECT_FALSE(saveShown(info)) << "the refill after prc300";
}

TEST_F(ProfileInfoScreenTest, ARefusedSaveKeepsTheHeldProfile)
{
    ProfileInfoScreen* info = openAs("1234567890");
    ASSERT_NE(info, nullptr);
    // Set in the held profile alone: if a refused save replaced the profile with another record,
    // this number would give it away.
    User::client().loyalties = 240;
    // A separate copy, so the expected values do not follow later changes to the held profile.
    const app::ClientModel before = User::client();
    ASSERT_TRUE(before.rank);
    server.profiles().setRefuseSaves(true);
    testkit::typeInto(info->card()->nameInput(), "X");
    save(info);
    EXPECT_EQ(server.log().last().resultCode, "prc301");
    EXPECT_EQ(User::client().id, before.id);
    EXPECT_EQ(User::client().name, "Anna");
    EXPECT_EQ(User::client().rank, before.rank);
    EXPECT_EQ(User::client().loyalties, 240);
    EXPECT_TRUE(saveShown(info)) << "the guest may press it again";
    // The card is not refilled after a refusal: the typed "X" is still there, while the held name
    // above is still "Anna".
    EXPECT_EQ(info->card()->nameInput()->text(), "AnnaX");
}

TEST_F(ProfileInfoScreenTest, AnEmptyBirthdayOpensThePickerWhoseDayWaitsForSave)
{
    ProfileInfoScreen* info = openAs("1234567890");
    ASSERT_NE(info, nullptr);
    app::ProfileInfoFragment* card = info->card();
    testkit::typeInto(card->nameInput(), "bel");
    testkit::tap(card->dateInput());
    ASSERT_TRUE(birthdayPicker) << "a zero birthday opens the picker";
    const QDateTime day(QDate(1991, 4, 12), QTime(0, 0));
    answerBirthday(day);
    EXPECT_EQ(card->birthdayString(), common::DateTime::getTimestamp(day));
    EXPECT_EQ(card->dateInput()->text(),
              common::DateTime::getDateStringFromTimeStamp(card->birthdayString()));
    EXPECT_EQ(card->nameInput()->text(), "Annabel") << "the typed name survives the fill";
    EXPECT_TRUE(saveShown(info));
    EXPECT_FALSE(calls().contains(SAVE)) << "nothing goes out before Save";
    birthdayPicker->hide();
    advance(0.4);

    // Taking "bel" off makes the name equal to the held one again, so only the new birthday can
    // keep Save shown.
    testkit::eraseIn(card->nameInput(), 3);
    EXPECT_TRUE(saveShown(info)) << "the birthday alone differs";
    save(info);
    EXPECT_EQ(server.log().last().data.value("item").toObject().value("birthday"),
              common::DateTime::getTimestamp(day));
    EXPECT_EQ(User::client().birthday, common::DateTime::getTimestamp(day));

    // Cleared by hand, so that a non-null pointer after the next tap could only mean that the
    // factory ran again.
    birthdayPicker = nullptr;
    testkit::tap(card->dateInput());
    advance(0.4);
    EXPECT_FALSE(birthdayPicker) << "a set birthday is set once";
}

TEST_F(ProfileInfoScreenTest, SignOutLeavesTheProfile)
{
    // This account has a birthday, unlike the one in the tests above, so the filled date input is
    // covered too.
    ProfileInfoScreen* info = openAs("1111111111");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->card()->dateInput()->text(), "") << "a set birthday";
    testkit::tap(info->card()->logoutButton());
    // The sign-in state is read last, once the token's deletion has been asked for and the main
    // screen is back.
    ASSERT_TRUE(waitForCall("ClientAuthService/DeleteToken"));
    ASSERT_TRUE(waitForScreen(Screens::MAIN));
    EXPECT_FALSE(User::isAuthed());
}

TEST_F(ProfileInfoScreenTest, TheRankOfTheFirstShowingCountsDownEachSecond)
{
    // Whole seconds, as the ends of ranks are; the test moves the device clock on.
    auto now = std::make_shared<QDateTime>(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch()));
    // The lambda shares ownership of the value, so the app may still read the clock after the test
    // body has returned. It is set before the screen opens, so the first showing already counts by
    // it.
    app::App::setClock([now] { return *now; });
    ProfileInfoScreen* info = openAs("1234567890");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(User::client().rank);
    // ttl is the moment the rank ends, in seconds since the epoch, not a duration, so the time
    // left is ttl minus the clock.
    const qint64 end = User::client().rank->value("ttl").toInteger();
    const platform::Label* time = info->rank()->timeLabel();
    for (int second = 1; second <= 3; ++second) {
        *now = now->addSecs(1);
        // The expected text comes from the fragment's own formatter, so this checks the counting;
        // the fixed text in the next test checks the format. The label is polled because it
        // catches up some time after the clock has moved.
        const QString left = app::ProfileRankFragment::countdown(double(end - now->toSecsSinceEpoch()));
        EXPECT_TRUE(testkit::waitUntil([time, left] { return time->text() == left; }))
            << "after " << second << " s: " << time->text().toStdString() << ", not " << left.toStdString();
    }
}

TEST_F(ProfileInfoScreenTest, TheRankCountsDownAndAnEndedRankAsksAgainAtMostOnceAMinute)
{
    signIn("2222222222");
    ASSERT_TRUE(User::client().rank);
    // Whole seconds, as the ends of ranks are.
    QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    app::App::setClock([&now] { return now; });
    // Requests made up to now, during sign-in for example, form the baseline, and the counts below
    // are relative to it.
    const int asked = int(calls().count(GET_PROFILE));
    {
        // Two times run in this block: clock drives the ticks, while now is the time of day the
        // app reads. Moving them apart shows which of the two the one-minute limit is measured by.
        testkit::HandClock clock;
        auto* rank = new app::ProfileRankFragment;
        rank->setWidth(360);
        stage.add(rank);
        stage.validate();
        rank->setData(User::client().rank);
        ASSERT_TRUE(waitForCall(GET_PROFILE, asked + 1)) << "an ended rank asks at once";
        // A single space, not an empty text. An ended rank and a "never" rank show the space,
        // while a rank with a missing or zero ttl shows nothing.
        EXPECT_EQ(rank->timeLabel()->text(), " ");
        // Thirty seconds of ticks with now standing still, then 59 s on now, bring no request. Two
        // seconds more make 61, and the next tick asks again.
        clock.advance(30);
        now = now.addSecs(59);
        clock.advance(1);
        ASSERT_TRUE(settle());
        EXPECT_EQ(calls().count(GET_PROFILE), asked + 1) << "not within a minute";
        now = now.addSecs(2);
        clock.advance(1);
        ASSERT_TRUE(waitForCall(GET_PROFILE, asked + 2));
        clock.advance(3);
        ASSERT_TRUE(settle());
        EXPECT_EQ(calls().count(GET_PROFILE), asked + 2);

        // The last case is 90061 s = 86400 + 3600 + 60 + 1, that is one day, one hour, one minute
        // and one second.
        const struct
        {
            const char* name;
            QJsonValue ttl;
            QString time;
        } cases[] = {
            {"never", "never", " "},
            {"no end", QJsonValue(), ""},
            {"zero", 0, ""},
            {"25 h 1 min 1 s", double(now.toSecsSinceEpoch() + 90061), "1d. 01:01:01"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            auto* fresh = new app::ProfileRankFragment;
            stage.add(fresh);
            stage.validate();
            QJsonObject given{{"name", "Gold"}, {"discount", "7"}};
            // A null ttl leaves the key out altogether, so "no end" covers a rank without the
            // field.
            if (!c.ttl.isNull())
                given.insert("ttl", c.ttl);
            fresh->setData(given);
            // Only the ticks advance here. As now stands still, the last case still shows its full
            // 90061 s.
            clock.advance(2.5);
            ASSERT_TRUE(settle());
            EXPECT_EQ(fresh->nameLabel()->text(), "Gold");
            EXPECT_EQ(fresh->discountLabel()->text(), "Discount 7%");
            EXPECT_EQ(fresh->timeLabel()->text(), c.time);
            EXPECT_EQ(calls().count(GET_PROFILE), asked + 2) << "a rank that has not ended asks nothing";
            fresh->dispose();
        }
        // No rank at all hides the fragment and also takes it out of the layout, so it leaves no
        // gap.
        rank->setData(std::nullopt);
        EXPECT_FALSE(rank->isVisible());
        EXPECT_FALSE(rank->includeInLayout());
        rank->dispose();
    }
}

} // namespace

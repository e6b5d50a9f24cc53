/*
 * Sends the two answers of the rating popup through the main dispatcher and checks where each
 * leads: a good one to the store page outside the app, a poor one to the feedback screen.
 */
#include "app/DispatchFixture.h"

#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "platform/device/LinkOpener.h"
#include "utils/MainDispatcher.h"
#include "values/Operations.h"
#include "values/Screens.h"

using app::Operations;
using app::Screens;

namespace {

class PopupOperationsTest : public DispatchFixture
{
protected:
    void TearDown() override
    {
        // The opener set by the test holds a reference to a local list that is gone by now, so it
        // must not stay installed.
        platform::LinkOpener::reset();
        DispatchFixture::TearDown();
    }

    static void rate(const QString& operation)
    {
        app::MainDispatcher::dispatchEventWith(
            common::CustomEvent::EVENT, false,
            {{"screen", Screens::POPUP_RATE_APP}, {"operation", operation}});
    }
};

} // namespace

TEST_F(PopupOperationsTest, AGoodRatingOpensTheStorePageAndAPoorOneTheFeedbackForm)
{
    startAtMain();
    QStringList opened;
    // Records the address instead of opening it, and answers true as a successful open would.
    platform::LinkOpener::setOpener([&opened](const QUrl& url) {
        opened.append(url.toString(QUrl::FullyEncoded));
        return true;
    });
    rate(Operations::RATING_POSITIVE);
    EXPECT_EQ(opened,
              QStringList{"https://play.google.com/store/apps/details?id=air." + common::Device::appId()});
    EXPECT_EQ(stack(), QStringList{Screens::MAIN});

    rate(Operations::RATING_NEGATIVE);
    EXPECT_TRUE(main->navigator()->isTransitionActive());
    // Sent while the first push still runs, so it must not add a second feedback screen.
    rate(Operations::RATING_NEGATIVE);
    ASSERT_TRUE(waitForScreen(Screens::FEEDBACK));
    EXPECT_EQ(stack(), (QStringList{Screens::MAIN, Screens::FEEDBACK}))
        << "the second tap came mid-transition";
}

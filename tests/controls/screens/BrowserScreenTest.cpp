/*
 * Runs the browser screen inside the app against the demo server: first as a plain page viewer,
 * then for joining a group on VK and sharing on Facebook. The networks' addresses are redirected
 * to pages of the demo server, which records the visits, so the tests can check the queries of
 * each step. A network action starts as an event on the main screen, which opens the browser; the
 * screen then goes through the login to the action itself. Pages load asynchronously, so the
 * checks wait for visits, calls or alerts.
 */
#include "controls/screens/BrowserScreen.h"

#include "app/DispatchFixture.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/User.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/web/WebView.h"
#include "support/Wait.h"
#include "support/WebPages.h"
#include "values/Deployment.h"
#include "values/Screens.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrlQuery>

using app::BrowserScreen;
using app::Screens;
using testkit::WEB_WAIT_MS;

namespace {

class BrowserScreenTest : public DispatchFixture
{
protected:
    // The app with the real browser screen; for the networks, the edition whose account names a
    // Facebook application and an invitation link, a signed-in guest, and the networks' pages at
    // the demo server.
    void startWithBrowser(bool networks = false)
    {
        startAtMain(networks ? QStringLiteral("test.socials") : QStringLiteral("test.one"));
        // Registers the real screen under the browser's id, so whatever opens that id from here on
        // gets it.
        main->navigator()->addScreen(Screens::BROWSER, [] { return new BrowserScreen; });
        if (!networks)
            return;
        signIn();
        // Starts from the settings in force and replaces just the "socials" part, so the rest of
        // the deployment stays as it was.
        QJsonObject settings = app::Deployment::settings();
        const QString pages = server.baseUrl() + "/social/";
        settings.insert("socials", QJsonObject{{"vkApiHost", pages + "vk/api"},
                                               {"vkOAuthHost", pages + "vk/oauth"},
                                               {"facebookHost", pages + "fb"},
                                               {"shareSuccessUrl", pages + "fb/success"}});
        ASSERT_TRUE(mFolder.isValid());
        QFile file(mFolder.filePath("deployment.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(settings).toJson());
        // Closed before loading, so the whole text is on disk when the settings are read back.
        file.close();
        ASSERT_TRUE(app::Deployment::load(file.fileName()));
    }

    BrowserScreen* browser() const { return activeScreen<BrowserScreen>(); }
    QString title()
    {
        // The header comes with the layout, so a pending one is done before the title is read.
        stage.validate();
        return static_cast<platform::PanelScreen*>(browser())->header()->titleRenderer()->text();
    }

    // The query of the network page's visits at the path, in order.
    QList<QUrlQuery> visitsTo(const QString& path)
    {
        QList<QUrlQuery> queries;
        for (const QUrl& visit : server.socialPages().visits())
            if (visit.path() == "/social/" + path)
                queries.append(QUrlQuery(visit));
        return queries;
    }
    // Returns as soon as one visit to the path is on record, so first() on visitsTo() is valid
    // after a true result.
    bool waitForVisit(const QString& path)
    {
        return testkit::waitUntil([&] { return !visitsTo(path).isEmpty(); }, WEB_WAIT_MS);
    }
    static QString valueOf(const QUrlQuery& query, const QString& key)
    {
        // Decodes the value in full, so addresses passed as parameters can be compared as plain
        // text.
        return query.queryItemValue(key, QUrl::FullyDecoded);
    }
    static QString translated(const QString& key) { return common::LocaleManager::getTranslate(key); }

private:
    // Holds the settings file and removes it when the fixture goes.
    QTemporaryDir mFolder;
};

} // namespace

TEST_F(BrowserScreenTest, APlainPageShowsItsTranslatedTitleOverItsAddressOrItsText)
{
    startWithBrowser();
    const QString success = server.payments().successUrl();
    const struct
    {
        QVariantMap data;
        QString title;
        // What the page shows: its address, or the text of its "about" element; none for nothing.
        QString shown;
    } rows[] = {
        {{{"title", "SCREEN_BROWSER_TITLE_PAY"}, {"url", success}},
         translated("SCREEN_BROWSER_TITLE_PAY"),
         success},
        {{{"title", "NO_SUCH_TITLE"}, {"html", "<p id='about'>About us</p>"}}, "", "About us"},
        {{{"title", "SCREEN_BROWSER_TITLE_RETURN"}, {"url", "file:///etc/passwd"}},
         translated("SCREEN_BROWSER_TITLE_RETURN"),
         ""},
    };
    // Each row opens a fresh screen and leaves it again at the end, so no page carries over into
    // the next row.
    for (const auto& row : rows) {
        open(Screens::BROWSER);
        browser()->setData(row.data);
        EXPECT_EQ(title(), row.title);
        platform::WebView* page = browser()->webView();
        EXPECT_TRUE(page->isLive());
        if (row.data.contains("html")) {
            ASSERT_TRUE(testkit::waitForElement(page, "about"));
            EXPECT_EQ(
                testkit::runInPage(page, "document.getElementById('about').innerText").value_or(QVariant()),
                row.shown);
        } else if (!row.shown.isEmpty()) {
            ASSERT_TRUE(testkit::waitUntil([&] { return page->url() == QUrl(row.shown); }, WEB_WAIT_MS));
        } else {
            // The local file's address is not passed on to the page, though the screen's title
            // still shows.
            EXPECT_TRUE(page->url().isEmpty());
        }
        main->navigator()->popScreen();
    }
    // Lets calls under way finish first, so a late one could not slip past the check below.
    ASSERT_TRUE(settle());
    EXPECT_TRUE(calls().filter("GetPaymentInfo").isEmpty()) << "a plain page watches no address";
}

TEST_F(BrowserScreenTest, JoiningTheGroupOnVkTellsTheServerOrShowsTheNetworksRefusal)
{
    // 1 stands for the network accepting the guest and 0 for its refusal. The app is started anew
    // for each.
    for (const int result : {1, 0}) {
        startWithBrowser(true);
        server.socialPages().setMethodResult(result);
        // The log may hold calls from the round before, so the expected number is counted from
        // here.
        const qsizetype reported = server.log().of("ClientUserService", "AddSocialsActivity").size();
        send({{"screen", Screens::MAIN},
              {"operation", "JOIN_GROUP"},
              {"item", QVariantMap{{"vkId", "app-7"}, {"vkGroupId", "77"}}},
              {"socialNetwork", "vk"}});
        ASSERT_TRUE(waitForScreen(Screens::BROWSER));
        EXPECT_EQ(title(), translated("SCREEN_BROWSER_TITLE_JOIN_GROUP"));
        ASSERT_TRUE(waitForVisit("vk/api/method/groups.join")) << result;
        // value(0) gives an empty query if there was no login, so the checks below fail with a
        // message instead of reading past the list.
        const QUrlQuery login = visitsTo("vk/oauth/authorize").value(0);
        EXPECT_EQ(valueOf(login, "client_id"), "app-7");
        EXPECT_EQ(valueOf(login, "scope"), "wall,groups,offline,photos");
        EXPECT_EQ(valueOf(visitsTo("vk/api/method/groups.join").first(), "group_id"), "77");

        if (result) {
            // The report goes out after the network's answer, so it is waited for. It carries the
            // guest's id on the network, not the app's own client id.
            ASSERT_TRUE(waitForCall("ClientUserService/AddSocialsActivity", int(reported) + 1, WEB_WAIT_MS));
            const QJsonObject activity =
                server.log().of("ClientUserService", "AddSocialsActivity").last().data;
            EXPECT_EQ(activity.value("network"), "vk");
            EXPECT_EQ(activity.value("operation"), "join_group");
            EXPECT_EQ(activity.value("clientId"), demo::SocialPages::VK_USER_ID);
            EXPECT_EQ(activity.value("groupId"), "77");
            EXPECT_EQ(activity.value("result"), 1);
            ASSERT_TRUE(testkit::waitUntil(
                [this] { return alertTitles().contains(translated("ALERT_TITLE_cus_1400")); }, WEB_WAIT_MS));
            continue;
        }
        // The list must equal this one title, so any further alert would fail the test.
        ASSERT_TRUE(testkit::waitUntil(
            [this] { return alertTitles() == QStringList{translated("ALERT_TITLE_ERROR_JOIN")}; },
            WEB_WAIT_MS));
        EXPECT_EQ(alertTexts(), QStringList{translated("ALERT_TEXT_ERROR_JOIN")});
        // That nothing was sent can be said only once the traffic has come to rest.
        ASSERT_TRUE(settle());
        EXPECT_EQ(server.log().of("ClientUserService", "AddSocialsActivity").size(), reported)
            << "the server is not told of a refusal";
        EXPECT_FALSE(browser()->webView()->isLive()) << "the screen's own alert covers the page too";
        pressAlertButton(translated("ALERT_BUTTON_DESTROY"));
        // Closing the alert brings the page back to life, though not at once, hence the wait.
        EXPECT_TRUE(testkit::waitUntil([this] { return browser()->webView()->isLive(); }, WEB_WAIT_MS));
        EXPECT_EQ(main->activeScreenId(), Screens::BROWSER) << "the guest leaves with back";
    }
}

TEST_F(BrowserScreenTest, SharingOnFacebookOpensTheShareDialogOnceTheGuestIsSignedInThere)
{
    startWithBrowser(true);
    send({{"screen", Screens::MAIN}, {"operation", "SHARE"}, {"socialNetwork", "fb"}});
    ASSERT_TRUE(waitForScreen(Screens::BROWSER));
    EXPECT_EQ(title(), translated("SCREEN_BROWSER_TITLE_SHARE_MESSAGE"));
    ASSERT_TRUE(waitForVisit("fb/dialog/share"));
    // The login must name the application from the account and return to the network's own success
    // page, while the share dialog below returns to the address set as "shareSuccessUrl".
    const QUrlQuery login = visitsTo("fb/v2.8/dialog/oauth").value(0);
    EXPECT_EQ(valueOf(login, "client_id"), "fb-app-24");
    EXPECT_EQ(valueOf(login, "redirect_uri"), server.baseUrl() + "/social/fb/connect/login_success.html");
    const QUrlQuery share = visitsTo("fb/dialog/share").first();
    EXPECT_EQ(valueOf(share, "app_id"), "fb-app-24");
    // The invitation link ends with the signed-in guest's own id.
    EXPECT_EQ(valueOf(share, "href"), "https://ovenlark.example/invite/" + app::User::client().id);
    EXPECT_EQ(valueOf(share, "redirect_uri"), server.baseUrl() + "/social/fb/success");

    // Presses the button on the demo page as a guest would, which leads on to the success address.
    ASSERT_TRUE(testkit::clickInPage(browser()->webView(), "share"));
    ASSERT_TRUE(waitForVisit("fb/success"));
    EXPECT_EQ(visitsTo("fb/dialog/share").size(), 1) << "the share-success page asks for nothing more";
    EXPECT_EQ(main->activeScreenId(), Screens::BROWSER);
}

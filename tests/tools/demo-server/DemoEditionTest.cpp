/*
 * Loads the demo edition the way the app does and checks that its accounts are complete: names for
 * receiving types, a privacy page that opens, texts for the keys the app looks up, and cities for
 * saved addresses. Setup asks the server for the holder's objects, and each test then chooses
 * accounts from that answer. Choosing replaces the global place and locale data, so whatever is
 * read afterwards belongs to the account chosen last.
 */
#include "support/DemoServerFixture.h"

#include "HolderFixtures.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "support/BuiltInKeys.h"
#include "support/DemoMenu.h"
#include "theme/AppJson.h"
#include "utils/ApiRequests.h"
#include "values/Constants.h"
#include "values/Deployment.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <gtest/gtest.h>

using app::Place;
using common::LocaleManager;

namespace {

// The demo edition's accounts as the app takes them: the holder's answer, then each account's
// menu data over the built-in texts.
class DemoEditionTest : public DemoServerFixture
{
protected:
    void SetUp() override
    {
        DemoServerFixture::SetUp();
        // The deployment and the device's application are set before the request below, which is
        // the app's own and goes out with them in place.
        ASSERT_TRUE(app::Deployment::load(OVL_FIXTURES_DIR "/app/deployment.json"));
        common::Device::setApplication("test.demo", "1.0.0");
        app::ApiRequests::getObjects();
        ASSERT_TRUE(waitForOutcomes(1));
        ASSERT_EQ(outcomes.last().resultCode, "owc_100");
        objects = outcomes.last().data.toObject();
        // The tests loop over the accounts, and a loop over an empty list would pass without
        // checking anything.
        ASSERT_FALSE(accounts().isEmpty());
    }

    void TearDown() override
    {
        // The app keeps this data in static state, so it is cleared before the base fixture is
        // taken down.
        Place::reset();
        app::User::reset();
        LocaleManager::reset();
        app::Deployment::reset();
        common::Device::reset();
        DemoServerFixture::TearDown();
    }

    QJsonArray accounts() const { return objects.value("items").toArray(); }

    // Codes come from the holder's answer, so a language added to the edition is covered without
    // touching the tests.
    QStringList languages() const
    {
        QStringList codes;
        for (const QJsonValue language : objects["languages"]["languages"].toArray())
            codes.append(language["code"].toString());
        return codes;
    }

    // The account chosen and its menu data loaded; gives the account's id.
    std::string choose(const QJsonValue& account)
    {
        // Starts again from the built-in texts, so that an earlier account's translations cannot
        // fill a gap in this one. The built-in texts go in before the menu data, which is laid
        // over them.
        LocaleManager::reset();
        app::AppJson::addTranslations();
        Place::setOwnerInfo(app::OwnerInfoModel(account));
        // Takes the file name without folder or extension: a path ending in /menu.json gives menu.
        const QString menu = QFileInfo(QUrl(account["dataUrl"].toString()).path()).baseName();
        Place::setData(testkit::demoMenu(menu, server.baseUrl() + "/files"));
        return account["id"].toString().toStdString();
    }

    QNetworkReply* fetch(const QString& url)
    {
        QNetworkReply* reply = client.get(QNetworkRequest(QUrl(url)));
        // Waiting this way keeps the event loop running, which the client needs in order to
        // receive the answer.
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, testkit::WAIT_LIMIT_MS));
        // The caller gets a reply already marked for deletion. It may be read until the event loop
        // runs again, so finish with it before the next fetch.
        reply->deleteLater();
        return reply;
    }

    QJsonObject objects;
    QNetworkAccessManager client;
};

} // namespace

TEST_F(DemoEditionTest, EveryReceivingTypeHasANameInEveryLanguageTheEditionOffers)
{
    ASSERT_FALSE(languages().isEmpty());
    for (const QJsonValue account : accounts()) {
        // The trace's argument also does the work: choose loads the account, and the checks below
        // depend on it.
        SCOPED_TRACE(choose(account));
        ASSERT_FALSE(Place::deliveries().isEmpty());
        for (const QString& language : languages()) {
            LocaleManager::setLocale(language);
            // Looks the name up through the locale, as a delivery carries a translation key and
            // not the finished text.
            for (const QJsonValue delivery : Place::deliveries())
                EXPECT_FALSE(LocaleManager::getTranslate(delivery["name"].toString()).isEmpty())
                    << language.toStdString() << " " << delivery["id"].toInt();
        }
    }
}

TEST_F(DemoEditionTest, ThePrivacyPageIsOneTheDemoServerServes)
{
    for (const QJsonValue account : accounts()) {
        SCOPED_TRACE(choose(account));
        const QString page = Place::appConfidencePageUrl();
        // The slash after the base address matters: without it port 80801 would pass for port
        // 8080.
        EXPECT_TRUE(page.startsWith(server.baseUrl() + "/")) << page.toStdString();
        QNetworkReply* reply = fetch(page);
        EXPECT_EQ(reply->error(), QNetworkReply::NoError);
        // Compared by prefix because the header may go on with a charset.
        EXPECT_TRUE(reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith("text/html"));
    }
}

TEST_F(DemoEditionTest, EnglishAndEstonianGuestsFindATextForEveryKeyTheAppLooksUp)
{
    const testkit::BuiltInKeys keys = testkit::readBuiltInKeys();
    // Keys of the screens and of the messages are checked together.
    const QList<testkit::BuiltInKey> looked = keys.value("screen") + keys.value("message");
    ASSERT_FALSE(looked.isEmpty());
    for (const QJsonValue account : accounts()) {
        SCOPED_TRACE(choose(account));
        for (const QString language : {"en_US", "et_EE"}) {
            LocaleManager::setLocale(language);
            // Missing keys are gathered first, so one failure lists them all for the language.
            QStringList empty;
            for (const testkit::BuiltInKey& entry : looked) {
                if (LocaleManager::getTranslate(entry.key).isEmpty())
                    empty.append(entry.key);
            }
            EXPECT_TRUE(empty.isEmpty()) << language.toStdString() << ": " << empty.join(' ').toStdString();
        }
    }
}

TEST_F(DemoEditionTest, ASavedAddressOfTheDemoGuestKeepsItsCityForTheCourierForm)
{
    // One account is enough here, since the saved addresses come from the holder's fixture. It has
    // to be loaded for the city lookup by id below.
    choose(accounts().first());
    const QJsonArray addresses = demo::holderFixture(app::Constants::holder())->value("addresses").toArray();
    ASSERT_FALSE(addresses.isEmpty());
    app::User::setAddressHistory(addresses);
    for (const QJsonValue address : addresses) {
        const app::IdObject city = app::User::getHistoryAddressCity(address["id"].toString());
        // The address stores its city id as a number, while the app's city object has it as text.
        EXPECT_EQ(city.id, QString::number(address["addressValue"]["cityId"].toInt()))
            << address["id"].toString().toStdString();
        EXPECT_EQ(city.name, Place::getCityById(city.id).value_or(app::IdObject()).name);
    }
}

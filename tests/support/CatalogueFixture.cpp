/*
 * Runs calls of the request catalogue against the demo server and turns what the server logged
 * into JSON that can be compared with stored files. SetUp() builds on the base fixture, which
 * starts the server and collects outcomes, and signIn() gives later calls a session and tokens.
 * sentBy() and sendsNothing() compare counts taken before and after a call, so no other request
 * should be under way when a test uses them.
 */
#include "support/CatalogueFixture.h"

#include "common/utils/Device.h"
#include "common/utils/managers/RequestManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "support/GuestState.h"
#include "utils/ApiRequests.h"
#include "values/Deployment.h"

#include <QFile>
#include <QJsonDocument>

void CatalogueFixture::SetUp()
{
    DemoServerFixture::SetUp();
    // This comes before the lines below because it also clears the deployment, the device facts,
    // the place and the request layer that they set.
    testkit::forgetGuestState();
    ASSERT_TRUE(app::Deployment::load(OVL_FIXTURES_DIR "/values/deployment.json"));
    common::Device::setApplication(QStringLiteral("com.tellomar.ovenlarkpersonal.beta"),
                                   QStringLiteral("3.0.2"));
    app::Place::setOwnerInfo(app::OwnerInfoModel(QJsonObject{{"id", ACCOUNT_ID}}));
    app::ApiRequests::setBusyLoader(&loader);
    onOutcome = [](const common::ApiEvent& event) { common::RequestManager::remove(event.uid); };
}

void CatalogueFixture::TearDown()
{
    testkit::forgetGuestState();
    DemoServerFixture::TearDown();
}

void CatalogueFixture::signIn()
{
    using app::User;
    User::setLogin(common::LoginModel(QJsonObject{{"login", PHONE_DIGITS}}));
    // Outcomes are counted from here, so signing in also works after other calls: with 3
    // collected, it waits for the 4th and then the 5th.
    const qsizetype before = outcomes.size();
    app::ApiRequests::sendCodeToPhone();
    ASSERT_TRUE(waitForOutcomes(before + 1));
    ASSERT_EQ(outcomes.last().resultCode, "cas200");
    User::setAuth(
        common::AuthModel(QJsonObject{{"session", outcomes.last().data.toObject().value("session")}}));

    User::login().password = server.credentials().smsCode();
    app::ApiRequests::createTokenBySession();
    ASSERT_TRUE(waitForOutcomes(before + 2));
    ASSERT_EQ(outcomes.last().resultCode, "cas300");
    const QJsonObject tokens = outcomes.last().data.toObject();
    User::auth().token = tokens.value("token").toString();
    User::auth().refreshToken = tokens.value("refreshToken").toString();
    User::setIsAuthed(true);

    // Anything that signing in showed would make a later sendsNothing() return false, as that
    // needs an empty loader.
    loader.shown.clear();
}

demo::LoggedRequest CatalogueFixture::sentBy(const std::function<void()>& call)
{
    const qsizetype logged = server.log().size();
    const qsizetype answered = outcomes.size();
    call();
    // Both counts matter: an answer has to come, and the log has to be longer by exactly one, so a
    // call that logged two requests fails too.
    if (!waitForOutcomes(answered + 1) || server.log().size() != logged + 1) {
        ADD_FAILURE() << "expected one request, the server logged " << server.log().size() - logged;
        return {};
    }
    return server.log().last();
}

bool CatalogueFixture::sendsNothing(const std::function<void()>& call)
{
    const qsizetype registered = common::RequestManager::requests().size();
    const qsizetype logged = server.log().size();
    const qsizetype answered = outcomes.size();
    call();
    if (common::RequestManager::requests().size() != registered || !loader.shown.isEmpty())
        return false;
    // This request marks the end of the wait, since silence alone has no moment at which it is
    // proven. If the log held 5 entries, it must now hold 6 with this one last; a 7th means the
    // call sent something after all.
    app::ApiRequests::getStartNotifications();
    if (!waitForOutcomes(answered + 1))
        return false;
    return server.log().size() == logged + 1 && server.log().last().method == "GetNotifications";
}

QJsonObject CatalogueFixture::withoutEnvelope(const demo::LoggedRequest& entry)
{
    QJsonObject data = entry.data;
    for (const char* key :
         {"lang", "time", "timestamp", "timezoneOffset", "clientInfo", "token", "signature"})
        data.remove(QLatin1String(key));
    const common::AuthModel& auth = app::User::auth();
    for (const auto& [key, secret] :
         {std::pair{"session", auth.session}, {"refreshToken", auth.refreshToken}}) {
        const QString name = QLatin1String(key);
        // Only a value equal to the guest's current one is replaced, so a wrong or stale session
        // still shows up as a difference.
        if (!secret.isEmpty() && data.value(name) == secret)
            data.insert(name, "<" + name + ">");
    }
    return {{"service", entry.service},
            {"method", entry.method},
            {"isSigned", entry.body.value("isSigned")},
            {"data", data}};
}

QJsonObject CatalogueFixture::golden(const QString& name)
{
    QFile file(QStringLiteral(OVL_FIXTURES_DIR "/requests/") + name + ".json");
    // EXPECT_TRUE does not end the function, so a file that cannot be opened records a failure and
    // gives an empty object.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

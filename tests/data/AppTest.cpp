/*
 * Checks how App saves the guest's state to a JSON file and the sign-in to a credential store, and
 * how it reads both back. Tests change User and App in memory, call writeToStorage() or
 * readFromStorage(), then look at the raw file, at the store or at the restored values. That state
 * is static, so the fixture gives App a fresh store and a file named after the test, and tests
 * clear the memory themselves before a read that must prove something. Damaged files, failing
 * writes, calls before init() and the UTC clock are covered too.
 */
#include "data/MenuFixture.h"

#include "common/utils/Device.h"
#include "platform/device/MemoryCredentialStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTimeZone>

#include <csignal>
#include <sys/resource.h>

using app::App;
using app::User;

namespace {

// A missing entry and text that isn't a JSON object both come out as an empty object, so a
// comparison fails plainly instead of reading an empty optional.
QJsonObject parsedText(const std::optional<QString>& text)
{
    return text ? QJsonDocument::fromJson(text->toUtf8()).object() : QJsonObject();
}

class AppTest : public fixtures::MenuTest
{
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        common::Device::reset();
        auto store = std::make_unique<platform::MemoryCredentialStore>();
        // The pointer is taken before the move, which leaves the local unique_ptr empty.
        secrets = store.get();
        App::setCredentialStore(std::move(store));
        // Each test has a file of its own, as tests run side by side.
        App::init(QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  ".json");
        // An aborted run may have left a file under the same name. The path is known only after
        // init(), so the removal has to follow it.
        QFile::remove(App::stateFilePath());
    }

    void TearDown() override
    {
        QFile::remove(App::stateFilePath());
        MenuTest::TearDown();
    }

    // A file that is missing or can't be opened reads as no bytes, and fileObject() then gives an
    // empty object.
    static QByteArray fileBytes()
    {
        QFile file(App::stateFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QJsonObject fileObject() { return QJsonDocument::fromJson(fileBytes()).object(); }

    // The folder may not exist yet when a test writes before App does. ASSERT_TRUE leaves only
    // this helper, not the calling test. The file is closed on return, so the bytes are on disk
    // before App reads them.
    static void writeFile(const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(App::stateFilePath()).absolutePath());
        QFile file(App::stateFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Not owned: App receives the store in SetUp(). Once a test gives App another store, this
    // pointer must no longer be used.
    platform::MemoryCredentialStore* secrets = nullptr;
};

TEST_F(AppTest, TheFirstWriteHoldsTheGuestsChoicesAndNoCredentials)
{
    App::writeToStorage();

    const QJsonObject saved = fileObject();
    QStringList keys = saved.keys();
    keys.sort();
    // The list is exact, so a key added to the saved state has to be added here as well. Neither
    // "auth" nor "login" may appear in it.
    EXPECT_EQ(keys, QStringList({"appPolicyConfirm", "askToEnablePush", "city", "client", "device",
                                 "disablePresent1", "discontCard", "gcmToken", "language",
                                 "notifiedAvailableVersion", "orderAddress", "orderPersonal", "orderPoint",
                                 "ownerId"}));
    EXPECT_EQ(saved["orderPoint"], QJsonObject());
    EXPECT_EQ(saved["askToEnablePush"], false);
    EXPECT_EQ(saved["ownerId"], QJsonValue::Null);
    // A guest who isn't signed in still gets both entries in the store, with nulls for the values.
    EXPECT_EQ(parsedText(secrets->read("auth")), QJsonObject({{"token", QJsonValue::Null},
                                                              {"refreshToken", QJsonValue::Null},
                                                              {"session", QJsonValue::Null}}));
    EXPECT_EQ(parsedText(secrets->read("login")),
              QJsonObject({{"login", QJsonValue::Null}, {"password", QJsonValue::Null}}));

    // The mask joins the group and other bits, so a single one of them set on the file fails the
    // check.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions permissions = QFileInfo(App::stateFilePath()).permissions();
    EXPECT_TRUE(permissions & QFile::ReadOwner);
    EXPECT_FALSE(permissions & others);
}

TEST_F(AppTest, RestoresWhatItWrote)
{
    loadMenu();
    User::setCity(app::IdObject(QJsonObject{{"id", "2"}, {"name", "city_tver"}, {"isSelected", true}}));
    // Phones go in with "+7" and come back without it: "+79001234567" is saved and restored as
    // "9001234567".
    User::setClient(app::ClientModel(QJsonObject{{"id", "c7"}, {"name", "Ann"}, {"phone", "+79001234567"}}));
    User::setOrderPersonal(app::PersonalObject(QJsonObject{{"name", "Ann"}, {"phone", "+79007654321"}}));
    User::orderAddress().house = "12";
    User::setOrderPoint(app::Place::getPointById("p1"));
    User::setDiscontCard("CARD-1");
    User::setDisablePresent1(true);
    User::setConfirmAppPolicy(true);
    User::auth().token = "token-1";
    User::login().login = "9001234567";
    User::login().password = "8642";
    App::setStoredOwnerId("42");
    common::LocaleManager::setLocale("ru_RU");
    App::writeToStorage();
    EXPECT_EQ(fileObject().value("client")["phone"], "9001234567");
    // The raw bytes are searched, not the parsed keys, so a secret would be found at whatever
    // depth it was written.
    EXPECT_FALSE(fileBytes().contains("token-1"));
    EXPECT_FALSE(fileBytes().contains("8642"));

    // The memory is emptied so that the values below can come only from the file and the store.
    // The owner id and the locale are set apart from User::reset(), to values other than the saved
    // ones.
    User::reset();
    App::setStoredOwnerId(QString());
    common::LocaleManager::setLocale("en_US");
    App::readFromStorage();

    EXPECT_EQ(User::city().id, "2");
    EXPECT_TRUE(User::city().isSelected);
    EXPECT_EQ(User::client().phone, "9001234567");
    EXPECT_EQ(User::orderPersonal().phone, "9007654321");
    EXPECT_EQ(User::orderAddress().house, "12");
    EXPECT_EQ(User::orderPoint()["id"], "p1");
    EXPECT_EQ(User::discontCard(), "CARD-1");
    EXPECT_TRUE(User::disablePresent1());
    EXPECT_TRUE(User::confirmAppPolicy());
    EXPECT_EQ(User::auth().token, "token-1");
    EXPECT_EQ(User::login().password, "8642");
    EXPECT_EQ(App::storedOwnerId(), "42");
    EXPECT_EQ(common::LocaleManager::locale(), "ru_RU");
    EXPECT_EQ(User::storedLocale(), "ru_RU");
}

TEST_F(AppTest, CredentialsOfAnOlderFileMoveToTheSecureStore)
{
    // The credentials sit in the file itself and the store is still empty, so the read has to fall
    // back on the file. After the next write both keys are gone from the file and the store holds
    // them.
    writeFile(R"({"auth": {"token": "old-token", "refreshToken": "old-refresh", "session": "s1"},
                  "login": {"login": "9001112233", "password": "4321"}})");
    App::readFromStorage();
    EXPECT_EQ(User::auth().token, "old-token");
    EXPECT_EQ(User::login().login, "9001112233");

    App::writeToStorage();
    EXPECT_FALSE(fileObject().contains("auth"));
    EXPECT_FALSE(fileObject().contains("login"));
    EXPECT_FALSE(fileBytes().contains("old-token"));
    EXPECT_EQ(parsedText(secrets->read("auth"))["refreshToken"], "old-refresh");
    EXPECT_EQ(parsedText(secrets->read("login"))["password"], "4321");
}

TEST_F(AppTest, TheSecureStoreWinsOverAnOlderFile)
{
    // The choice is made for each entry by itself: the store has "auth", so its token wins, but it
    // has no "login", so that one still comes from the file.
    secrets->write("auth", R"({"token": "new-token"})");
    writeFile(R"({"auth": {"token": "old-token"}, "login": {"login": "9001112233"}})");
    App::readFromStorage();
    EXPECT_EQ(User::auth().token, "new-token");
    EXPECT_EQ(User::login().login, "9001112233");
}

TEST_F(AppTest, AnUnreadableFileLeavesTheDefaults)
{
    // None of these parses to a JSON object: no bytes at all, an object cut short, an array, a
    // bare string and bytes that aren't valid UTF-8.
    for (const QByteArray& bytes : {QByteArray(""), QByteArray("{\"city\": {\"id\": 1"), QByteArray("[1, 2]"),
                                    QByteArray("\"text\""), QByteArray("\xff\xfe{}")}) {
        User::reset();
        writeFile(bytes);
        // Written after User::reset() in each round, so the password found in memory afterwards
        // must have come from the store and not from the round before.
        secrets->write("login", R"({"login": "9001112233", "password": "1111"})");
        App::readFromStorage();
        EXPECT_TRUE(User::city().id.isEmpty()) << bytes.toStdString();
        EXPECT_TRUE(App::storedOwnerId().isNull());
        EXPECT_EQ(common::LocaleManager::locale(), "en_US");
        EXPECT_EQ(User::login().password, "1111") << "the secure entries are still taken";
    }
}

TEST_F(AppTest, TakesOnlyTheKeysTheFileHolds)
{
    // A null differs from a missing key: the null point becomes an empty object and the null
    // device leaves no version, while the card, absent from the file, keeps its value in memory.
    // The numeric owner id is read as the text "42".
    writeFile(R"({"language": "ru_RU", "orderPoint": null, "device": null, "ownerId": 42})");
    User::setDiscontCard("KEEP");
    App::readFromStorage();
    EXPECT_EQ(common::LocaleManager::locale(), "ru_RU");
    EXPECT_EQ(User::storedLocale(), "ru_RU");
    EXPECT_EQ(User::orderPoint(), QJsonObject());
    EXPECT_TRUE(App::storedVersion().isNull());
    EXPECT_EQ(App::storedOwnerId(), "42");
    EXPECT_EQ(User::discontCard(), "KEEP");

    // Nothing is reset between the two reads, so the locale still stands at ru_RU from the first
    // one when the null language arrives.
    writeFile(R"({"device": {"appVersion": "2.3.1"}, "language": null})");
    App::readFromStorage();
    EXPECT_EQ(App::storedVersion(), "2.3.1");
    EXPECT_EQ(common::LocaleManager::locale(), "ru_RU") << "no locale is no change of locale";
}

TEST_F(AppTest, APeekAtTheStoredAccountRestoresNothing)
{
    // The peek takes the bare file name, as init() does, and not the full path.
    const QString name = QFileInfo(App::stateFilePath()).fileName();
    const std::pair<QByteArray, QString> rows[] = {
        {R"({"ownerId": 42, "language": "ru_RU"})", "42"},
        {R"({"ownerId": null, "language": "ru_RU"})", QString()},
        {"{\"ownerId\": ", QString()},
    };
    // The rows with a whole object also carry a language. A peek that restored the state would
    // switch the locale to ru_RU, and the check of the locale would show it.
    for (const auto& [bytes, owner] : rows) {
        writeFile(bytes);
        EXPECT_EQ(App::peekStoredOwnerId(name), owner) << bytes.toStdString();
        EXPECT_TRUE(App::storedOwnerId().isNull());
        EXPECT_EQ(common::LocaleManager::locale(), "en_US");
    }
    QFile::remove(App::stateFilePath());
    EXPECT_TRUE(App::peekStoredOwnerId(name).isNull());
}

TEST_F(AppTest, AWriteThatFailsHalfWayLeavesThePreviousFileWhole)
{
    App::writeToStorage();
    const QByteArray previous = fileBytes();
    ASSERT_FALSE(previous.isEmpty());

    // The 64 KiB note makes the new state larger than the 16 KiB limit set below, so the write
    // must break off part way.
    QJsonObject bigPoint{{"id", "p1"}, {"notes", QString(64 * 1024, u'x')}};
    User::setOrderPoint(bigPoint);
    // Any write past this size fails, as on a full disk.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. With the signal ignored, the write past the limit
    // returns an error that App can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without extra rights.
    limited.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    App::writeToStorage();
    // The limit covers every file the process writes, so it is lifted before the checks below and
    // before the second write.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(fileBytes(), previous);
    const QDir folder = QFileInfo(App::stateFilePath()).dir();
    const QString name = QFileInfo(App::stateFilePath()).fileName();
    // The pattern also matches names that begin with the state file's name, so a temporary file
    // left beside it under such a name would show up.
    EXPECT_EQ(folder.entryList({name + "*"}, QDir::Files), QStringList({name}))
        << "no half-written file is left";

    // The large point is still in memory, so with the limit gone the same write has to succeed in
    // full.
    App::writeToStorage();
    EXPECT_EQ(fileObject()["orderPoint"], bigPoint) << "the next write tries again";
}

TEST_F(AppTest, NothingIsReadOrWrittenBeforeInit)
{
    // Undoes the init() of SetUp(). The new store is given afterwards and without another init(),
    // which is the state under test.
    App::reset();
    // A store that a read would take a sign-in from, and a write would change.
    auto store = std::make_unique<platform::MemoryCredentialStore>();
    platform::MemoryCredentialStore* held = store.get();
    const QString auth = QStringLiteral(R"({"token":"t1","refreshToken":"r1","session":"s1"})");
    const QString login = QStringLiteral(R"({"login":"9001234567","password":"1234"})");
    held->write(App::AUTH, auth);
    held->write(App::LOGIN, login);
    App::setCredentialStore(std::move(store));
    // "t2" differs from the stored "t1", so either direction shows: a write would change the
    // store's text, and a read would change the token in memory.
    User::auth().token = QStringLiteral("t2");

    App::writeToStorage();
    EXPECT_EQ(held->read(App::AUTH), auth) << "nothing written";
    EXPECT_EQ(held->read(App::LOGIN), login);
    App::readFromStorage();
    EXPECT_EQ(User::auth().token, "t2") << "nothing read";
    EXPECT_TRUE(User::login().login.isNull());
    EXPECT_FALSE(User::isAuthed());
    EXPECT_TRUE(App::stateFilePath().isEmpty());
}

TEST_F(AppTest, TheClockCountsUtcMinutesOfTheDay)
{
    const QTimeZone moscow(3 * 3600);
    setNow(QDateTime(QDate(2026, 3, 11), QTime(23, 59, 58), Qt::UTC));
    // 23 * 60 + 59 = 1439, the last minute of the day; the seconds are dropped. Past midnight the
    // count starts again, so 00:04:10 gives 4.
    EXPECT_EQ(App::currentTodayTotalUtcMinutes(), 1439);
    setNow(QDateTime(QDate(2026, 3, 12), QTime(0, 4, 10), Qt::UTC));
    EXPECT_EQ(App::currentTodayTotalUtcMinutes(), 4);

    // SetUp() has already run init(), and the offset is taken once, so App is reset before the
    // Moscow clock can count.
    App::reset();
    App::setClock([moscow] { return QDateTime(QDate(2026, 3, 11), QTime(12, 0), moscow); });
    App::init("clock.json");
    // The offset is UTC minus local time in minutes, hence negative to the east: three hours ahead
    // gives -180. Noon there is 09:00 UTC, so the day stands at 540 minutes.
    EXPECT_EQ(App::timeZoneOffset(), -180);
    EXPECT_EQ(App::currentTodayTotalUtcMinutes(), 9 * 60);
    App::setClock([] { return QDateTime(QDate(2026, 3, 11), QTime(12, 0), Qt::UTC); });
    App::init("clock.json");
    EXPECT_EQ(App::timeZoneOffset(), -180) << "taken once";
}

} // namespace

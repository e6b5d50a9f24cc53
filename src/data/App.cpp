/*
 * Carries the guest's choices between their holders (User, Device, LocaleManager) and two stores:
 * one JSON file, and the secure store for the auth and login records. readFromStorage asks the
 * secure store first, then the file, and hands the values to the holders; writeToStorage collects
 * them again and replaces the file whole. Beside that it keeps a clock reading that a timer
 * renews. Everything rests in one process-wide State, and without a file name from init both
 * storage calls do nothing.
 */
#include "data/App.h"

#include "common/models/AuthModel.h"
#include "common/models/LoginModel.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/User.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace app {

using common::Device;
using common::LocaleManager;
using common::Loose;

namespace {

struct State
{
    QString fileName;
    QString storedVersion;
    QString storedOwnerId;
    QDateTime now;
    qint32 currentTodayTotalUtcMinutes = 0;
    qint32 timeZoneOffset = 0;
    // A separate flag, because 0 is a valid offset and cannot mean "not taken yet".
    bool isTimeZoneTaken = false;
    App::Clock clock = [] { return QDateTime::currentDateTime(); };
    std::unique_ptr<platform::CredentialStore> credentials;
    // The application object owns the timer; this pointer turns null when the timer is deleted, so
    // init and reset do not touch a dead one.
    QPointer<QTimer> refreshTimer;
};

State& state()
{
    static State instance;
    return instance;
}

// Makes the platform's store on first use, under the application id or, when that is empty, the
// application name. A store given by setCredentialStore before then is used instead.
platform::CredentialStore& credentials()
{
    std::unique_ptr<platform::CredentialStore>& store = state().credentials;
    if (!store) {
        const QString service =
            Device::appId().isEmpty() ? QCoreApplication::applicationName() : Device::appId();
        store = platform::CredentialStore::platformDefault(service);
    }
    return *store;
}

QString jsonText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A missing entry and one that is not a JSON object both give no record, and restore then falls
// back on the copy in the file, if there is one.
std::optional<QJsonObject> storedRecord(const QString& key)
{
    const std::optional<QString> text = credentials().read(key);
    if (!text)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

// The keys written here are the ones restore reads back, so a new setting needs a line in both.
// AUTH and LOGIN must stay out, since this object goes to the plain file.
QJsonObject currentState()
{
    return {
        {App::CITY, User::city().toJson()},
        {App::CLIENT, User::client().toJson()},
        {App::DEVICE, Device::data().toJson()},
        {App::DISABLE_PRESENT1, User::disablePresent1()},
        {App::DISCONT_CARD, Loose::fromText(User::discontCard())},
        {App::GCM_TOKEN, Loose::fromText(Device::gcmToken())},
        {App::LANGUAGE, Loose::fromText(LocaleManager::locale())},
        {App::ORDER_ADDRESS, User::orderAddress().toJson()},
        {App::ORDER_PERSONAL, User::orderPersonal().toJson()},
        {App::ORDER_POINT, User::orderPoint()},
        {App::NOTIFIED_AVAILABLE_VERSION, Loose::fromText(User::notifiedAvailableVersion())},
        {App::ASK_TO_ENABLE_PUSH, Device::askToEnablePush()},
        {App::OWNER_ID, Loose::fromText(state().storedOwnerId)},
        {App::APP_POLICY_CONFIRM, User::confirmAppPolicy()},
    };
}

// Readable by the user only from the first byte on; the previous file stays whole
// until the new one is complete.
bool saveAtomically(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // The write may only have filled a buffer, so commit has the last word: it returns false and
    // keeps the old file if an error came up on the way.
    return file.commit();
}

QString stateFileIn(const QString& fileName)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + fileName;
}

std::optional<QJsonObject> readStateFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Sets only what the file names: a key it lacks leaves the holder's value alone, so a file written
// before a setting existed still loads. The two flags say that the secure store already gave a
// record, which then wins over the file's.
void restore(const QJsonObject& saved, bool hasStoredAuth, bool hasStoredLogin)
{
    const auto text = [&saved](const QString& key) { return Loose::toText(saved[key]); };
    const auto flag = [&saved](const QString& key) { return Loose::isTruthy(saved[key]); };
    if (saved.contains(App::CITY))
        User::setCity(IdObject(saved[App::CITY]));
    if (saved.contains(App::CLIENT))
        User::setClient(ClientModel(saved[App::CLIENT]));
    const QJsonObject device = saved[App::DEVICE].toObject();
    if (device.contains(QStringLiteral("appVersion")))
        state().storedVersion = Loose::toText(device[QStringLiteral("appVersion")]);
    if (saved.contains(App::DISABLE_PRESENT1))
        User::setDisablePresent1(flag(App::DISABLE_PRESENT1));
    if (saved.contains(App::DISCONT_CARD))
        User::setDiscontCard(text(App::DISCONT_CARD));
    if (saved.contains(App::GCM_TOKEN))
        Device::setGcmToken(text(App::GCM_TOKEN));
    if (saved.contains(App::LANGUAGE)) {
        const QString locale = text(App::LANGUAGE);
        User::setStoredLocale(locale);
        if (!locale.isEmpty())
            LocaleManager::setLocale(locale);
    }
    if (saved.contains(App::ORDER_ADDRESS))
        User::setOrderAddress(AddressModel(saved[App::ORDER_ADDRESS]));
    if (saved.contains(App::ORDER_PERSONAL))
        User::setOrderPersonal(PersonalObject(saved[App::ORDER_PERSONAL]));
    if (saved.contains(App::ORDER_POINT))
        User::setOrderPoint(saved[App::ORDER_POINT].toObject());
    if (saved.contains(App::NOTIFIED_AVAILABLE_VERSION))
        User::setNotifiedAvailableVersion(text(App::NOTIFIED_AVAILABLE_VERSION));
    if (saved.contains(App::ASK_TO_ENABLE_PUSH))
        Device::setAskToEnablePush(flag(App::ASK_TO_ENABLE_PUSH));
    if (saved.contains(App::OWNER_ID))
        state().storedOwnerId = text(App::OWNER_ID);
    if (saved.contains(App::APP_POLICY_CONFIRM))
        User::setConfirmAppPolicy(flag(App::APP_POLICY_CONFIRM));
    // Files of older versions hold the credentials; the next write leaves them out.
    if (saved.contains(App::AUTH) && !hasStoredAuth)
        User::setAuth(common::AuthModel(saved[App::AUTH]));
    if (saved.contains(App::LOGIN) && !hasStoredLogin)
        User::setLogin(common::LoginModel(saved[App::LOGIN]));
}

} // namespace

void App::init(const QString& fileName)
{
    state().fileName = fileName;
    refreshClock();
    if (!state().isTimeZoneTaken) {
        // offsetFromUtc counts seconds east of UTC, hence the sign: five hours west is -18000 and
        // is kept as 300. It uses the reading that refreshClock has just taken.
        state().timeZoneOffset = -state().now.offsetFromUtc() / 60;
        state().isTimeZoneTaken = true;
    }
    if (!state().refreshTimer) {
        state().refreshTimer = new QTimer(QCoreApplication::instance());
        QObject::connect(state().refreshTimer, &QTimer::timeout, &App::refreshClock);
    }
    state().refreshTimer->start(CLOCK_REFRESH_MS);
}

QString App::stateFilePath()
{
    if (state().fileName.isEmpty())
        return {};
    return stateFileIn(state().fileName);
}

QString App::peekStoredOwnerId(const QString& fileName)
{
    const std::optional<QJsonObject> saved = readStateFile(stateFileIn(fileName));
    return saved ? Loose::toText(saved->value(OWNER_ID)) : QString();
}

void App::readFromStorage()
{
    if (state().fileName.isEmpty())
        return;
    const std::optional<QJsonObject> auth = storedRecord(AUTH);
    if (auth)
        User::setAuth(common::AuthModel(*auth));
    const std::optional<QJsonObject> login = storedRecord(LOGIN);
    if (login)
        User::setLogin(common::LoginModel(*login));
    if (const std::optional<QJsonObject> saved = readStateFile(stateFilePath()))
        restore(*saved, auth.has_value(), login.has_value());
}

// Belongs after readFromStorage: the file is replaced by what the holders have now, so choices not
// yet restored would be lost. Credentials that came from an older file reach the secure store
// here.
void App::writeToStorage()
{
    if (state().fileName.isEmpty())
        return;
    saveAtomically(stateFilePath(), QJsonDocument(currentState()).toJson(QJsonDocument::Compact));
    credentials().write(AUTH, jsonText(User::auth().toJson()));
    credentials().write(LOGIN, jsonText(User::login().toJson()));
}

const QString& App::storedOwnerId()
{
    return state().storedOwnerId;
}

void App::setStoredOwnerId(const QString& ownerId)
{
    state().storedOwnerId = ownerId;
}

const QString& App::storedVersion()
{
    return state().storedVersion;
}

// The reference is to the shared reading, which the next refresh overwrites; copy it to keep a
// moment. Before init the first call takes the reading itself.
const QDateTime& App::now()
{
    if (!state().now.isValid())
        refreshClock();
    return state().now;
}

qint32 App::currentTodayTotalUtcMinutes()
{
    // Called for its refresh, so that the minutes are not the initial 0 when no reading was taken
    // yet.
    now();
    return state().currentTodayTotalUtcMinutes;
}

qint32 App::timeZoneOffset()
{
    return state().timeZoneOffset;
}

QDateTime App::currentTime()
{
    return state().clock();
}

// Both values come from one reading, so they agree even as the minute turns: 21:30 UTC gives 21 *
// 60 + 30 = 1290.
void App::refreshClock()
{
    state().now = currentTime();
    const QTime utc = state().now.toUTC().time();
    state().currentTodayTotalUtcMinutes = utc.hour() * 60 + utc.minute();
}

// The reading already taken stays in use until the next refreshClock.
void App::setClock(Clock clock)
{
    state().clock = std::move(clock);
}

void App::setCredentialStore(std::unique_ptr<platform::CredentialStore> store)
{
    state().credentials = std::move(store);
}

// The timer goes first: a QPointer does not own it, so replacing the State alone would leave it
// running.
void App::reset()
{
    delete state().refreshTimer;
    state() = State();
}

} // namespace app

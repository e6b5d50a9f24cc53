/*
 * Runs the whole app against a local demo server, so that a test acts through taps and reads the
 * outcome from the screens, the server's log and the state file. SetUp prepares the process-wide
 * state, start() builds one launch on top of it, stop() ends that launch, and TearDown puts the
 * process-wide state back. A non-null `main` marks a running launch: stop() returns at once
 * without it, and waitForScreen() cannot succeed.
 */
#include "ShellFixture.h"

#include "common/controls/ClStackScreenNavigator.h"
#include "common/utils/CacheDirectory.h"
#include "common/utils/Device.h"
#include "controls/screens/LanguageScreen.h"
#include "controls/screens/PlacesScreen.h"
#include "data/App.h"
#include "platform/device/DeviceProfile.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/device/SimulatedPermissionChecker.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/StackScreenNavigator.h"
#include "support/GuestState.h"
#include "support/TouchInput.h"
#include "support/Wait.h"
#include "values/Deployment.h"
#include "values/Screens.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>

void ShellFixture::SetUp()
{
    ASSERT_NE(server.listen(0), 0);
    ASSERT_TRUE(mCache.isValid());
    // The state file of this test alone, also when tests run side by side.
    mApplicationName = QCoreApplication::applicationName();
    // The data folder's path is derived from this name, so process 4711 works under
    // ovenlark-shell-4711. The removal below has to follow the rename, or it would delete the
    // folder of the original name.
    QCoreApplication::setApplicationName(
        QStringLiteral("ovenlark-shell-%1").arg(QCoreApplication::applicationPid()));
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    common::CacheDirectory::setRoot(mCache.path());
    platform::LinkOpener::setOpener([](const QUrl&) { return true; });
    testkit::forgetTheRun();
}

void ShellFixture::TearDown()
{
    stop();
    // Also what a launch of the native entry left, while the event loop can still end its calls.
    testkit::forgetTheRun();
    // Needs the test's own name still set; the original one comes back only afterwards.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QCoreApplication::setApplicationName(mApplicationName);
    common::CacheDirectory::setRoot(QString());
    platform::LinkOpener::reset();
    platform::DeviceProfile::reset();
    platform::DeviceServices::reset();
    platform::SimulatedPermissionChecker::resetSystem();
}

void ShellFixture::start(const QString& edition, const QString& appVersion)
{
    stop();
    // A failing load returns from start() alone, with `main` still null; the test body goes on to
    // its next check.
    ASSERT_TRUE(app::Deployment::load(OVL_FIXTURES_DIR "/app/deployment.json"));
    common::Device::setApplication(edition, appVersion);
    common::Device::initStage(int(stage.stage().width()), int(stage.stage().height()));
    auto store = std::make_unique<platform::MemoryCredentialStore>();
    // Taken before the move empties `store`. The pointer only observes, so it must not be deleted
    // here.
    secrets = store.get();
    app::App::setCredentialStore(std::move(store));
    shown.clear();
    main = new app::Main({server.apiUrl(), server.pingUrl(), server.tileUrlTemplate()});
    // Registered before init(), so that the first screen is recorded too. A screen that becomes
    // active twice appears twice.
    main->navigator()->addEventListener(platform::Event::CHANGE, main, [this](platform::Event&) {
        shown.append(main->navigator()->activeScreenId());
    });
    stage.add(main);
    main->init();
}

void ShellFixture::stop()
{
    if (!main)
        return;
    // The stage outlives the launch, so a pop-up left on its layer could still turn up in popUps()
    // of the next one.
    if (platform::PopUpManager* layer = platform::PopUpManager::forStage(&stage.stage()))
        for (platform::DisplayObject* popUp : layer->popUps())
            layer->removePopUp(popUp, true);
    main->dispose();
    main = nullptr;
    testkit::forgetTheRun();
    // The screens, and the picture loader that the run's end let go, with what it had in flight.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ShellFixture::waitForScreen(const QString& id, int milliseconds)
{
    return testkit::waitUntil(
        [this, id] {
            // The id can match while the screen is still moving in, hence the second condition.
            return main && main->activeScreenId() == id && !main->navigator()->isTransitionActive();
        },
        milliseconds);
}

QStringList ShellFixture::fetched()
{
    QStringList addresses;
    for (const QUrl& url : server.files().fetched())
        addresses.append(url.toString());
    return addresses;
}

QString ShellFixture::stateFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/ovenlarkpersonal.json";
}

QJsonObject ShellFixture::stateFile() const
{
    QFile file(stateFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Content that does not parse gives {} as well, since fromJson() then returns a null document.
    return QJsonDocument::fromJson(file.readAll()).object();
}

void ShellFixture::chooseLanguage(int index)
{
    ASSERT_TRUE(waitForScreen(app::Screens::LANGUAGE));
    const QList<platform::Check*> checks = shownChecks(index + 1);
    // Guards at(): shownChecks() may return fewer than asked when its wait runs out.
    ASSERT_GT(checks.size(), index);
    testkit::tap(checks.at(index));
    testkit::tap(activeScreen<app::LanguageScreen>()->confirmButton());
}

void ShellFixture::choosePlace(int index)
{
    ASSERT_TRUE(waitForScreen(app::Screens::PLACES));
    const QList<platform::Check*> checks = shownChecks(index + 1);
    ASSERT_GT(checks.size(), index);
    testkit::tap(checks.at(index));
    testkit::tap(activeScreen<app::PlacesScreen>()->confirmButton());
}

QList<platform::Check*> ShellFixture::shownChecks(int count)
{
    // The common base class lets one helper serve both the language and the place screen; another
    // screen gives an empty list.
    auto* screen = activeScreen<app::ChoiceScreen>();
    if (!screen)
        return {};
    testkit::waitUntil([screen, count] { return screen->checks().size() >= count; });
    return screen->checks();
}

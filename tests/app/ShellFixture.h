#pragma once

#include "DemoServer.h"
#include "app/Main.h"
#include "common/controls/ClStackScreenNavigator.h"
#include "platform/device/MemoryCredentialStore.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/PopUpManager.h"
#include "support/OffscreenStage.h"
#include "support/Wait.h"

#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The whole app against the demo server, offscreen: every state holder starts afresh, the
// cache and the state file lie in folders of the test's own, and the edition is one of the
// test settings' (tests/fixtures/app/deployment.json), whose holder picks the demo server's
// start-up fixtures. start() makes the main controller and runs its set-up, as the native entry
// does; a second start() is a second launch on the same device.
class ShellFixture : public ::testing::Test
{
protected:
    static constexpr int WAIT_MS = testkit::WAIT_LIMIT_MS;

    void SetUp() override;
    void TearDown() override;

    // Launches the app of the edition; the earlier launch, if any, ends first.
    void start(const QString& edition, const QString& appVersion = QStringLiteral("1.0.0"));
    // Ends the launch: the controller goes, the state holders forget the run; the state file
    // and the cache stay.
    void stop();

    // Waits until the screen is active and its transition is over.
    bool waitForScreen(const QString& id, int milliseconds = WAIT_MS);
    // Waits for the language choice and takes the language at the index, as the guest taps it.
    void chooseLanguage(int index);
    // Waits for the account choice and takes the account at the index, as the guest taps it.
    void choosePlace(int index);
    // The checks of the active choice screen once its list has made them (at its first frame).
    QList<platform::Check*> shownChecks(int count);
    template <class T> T* activeScreen() const { return qobject_cast<T*>(main->navigator()->activeScreen()); }
    // The pop-ups open now, oldest first, of the class.
    template <class T> QList<T*> popUps()
    {
        platform::PopUpManager* layer = platform::PopUpManager::forStage(&stage.stage());
        return layer ? layer->popUpsOf<T>() : QList<T*>();
    }

    // "Service/Method" of each call the server received.
    QStringList calls() const { return server.log().calls(); }
    // The addresses the app fetched from the file shelf, with their queries.
    QStringList fetched();
    // The state file as it lies on disk; {} when there is none.
    QJsonObject stateFile() const;
    static QString stateFilePath();

    demo::DemoServer server;
    testkit::OffscreenStage stage;
    // The secure store of the launch.
    platform::MemoryCredentialStore* secrets = nullptr;
    app::Main* main = nullptr;
    // The ids of the screens that became active, in order.
    QStringList shown;

private:
    QTemporaryDir mCache;
    QString mApplicationName;
};

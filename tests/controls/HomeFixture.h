#pragma once

#include "ShellScreenKit.h"
#include "platform/toolkit/ScreenProperties.h"
#include "support/DemoServerFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>

#include <functional>
#include <memory>

namespace app {
class MainScreen;
} // namespace app

// The main screen's tests: the demo server serves the home menus' pictures, a phone stage
// under the app's theme, a fresh guest and account state and an empty picture cache.
class HomeFixture : public DemoServerFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    using Edit = std::function<void(QJsonObject& data)>;

    // Loads the demo server's home menu (see testkit::loadHomeMenu) with its pictures at this
    // server.
    void loadMenu(const QString& folder = QStringLiteral("home-a"), const Edit& edit = {});
    // Edits of the menu data: a setting, an entry of the menu's elements, the home sections.
    static Edit setting(const QString& key, const QString& value);
    static Edit element(const QString& id, const QJsonObject& fields);
    static Edit mainContent(const QJsonArray& sections);
    static Edit both(const Edit& first, const Edit& second);
    // A signed-in guest with that balance and birthday.
    static void signIn(double points = 0, const QString& birthday = QString());
    // A main screen on the stage, filling it, handed the tab state kept for it.
    app::MainScreen* showMain(const platform::ScreenProperties& kept = {});
    // The screen goes as the stack lets it go when it pushes another one over it: its kept
    // state is read first and handed back.
    platform::ScreenProperties leave(app::MainScreen* screen);

    std::unique_ptr<ShellScreenKit> kit;

private:
    std::unique_ptr<QNetworkAccessManager> mNetwork;
};

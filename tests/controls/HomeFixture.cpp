/*
 * Prepares the demo server, picture loading, guest state and themed stage for main screen tests,
 * and undoes them in an order that leaves no load or screen behind. The Edit builders return
 * functions that change the menu's JSON, and loadMenu passes one on to the menu loader. showMain
 * and leave form a pair: the state that leave returns can be handed to the next showMain.
 */
#include "HomeFixture.h"

#include "common/utils/managers/CacheManager.h"
#include "controls/screens/MainScreen.h"
#include "data/User.h"
#include "models/ClientModel.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/ImageLoader.h"
#include "support/GuestState.h"
#include "support/HomeMenu.h"
#include "theme/Assets.h"
#include "theme/BuiltInAssets.h"

#include <QCoreApplication>

void HomeFixture::SetUp()
{
    DemoServerFixture::SetUp();
    // The pictures' loads of this test alone: whatever is still in flight goes with it.
    mNetwork = std::make_unique<QNetworkAccessManager>();
    // The loader gets a plain pointer while the fixture keeps ownership, so the manager has to
    // live as long as pictures may be requested.
    platform::ImageLoader::setNetworkAccessManager(mNetwork.get());
    testkit::forgetGuestState();
    common::CacheManager::clear();
    kit = std::make_unique<ShellScreenKit>();
    // The theme's background lies behind every screen, as in the app.
    app::Assets::setBackgroundBitmapData(app::BuiltInAssets::background());
    // Added before any test shows its screen, so it lies beneath them.
    auto* background = kit->stage.add(new platform::Image(app::Assets::backgroundTexture()));
    background->setSize(kit->stage.stage().width(), kit->stage.stage().height());
}

void HomeFixture::TearDown()
{
    // The kit goes before the network manager, so that its stage is gone when the loads are cut
    // off.
    kit.reset();
    mNetwork.reset();
    common::CacheManager::clear();
    // An abandoned picture load goes with the posted deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testkit::forgetGuestState();
    DemoServerFixture::TearDown();
}

void HomeFixture::loadMenu(const QString& folder, const Edit& edit)
{
    testkit::loadHomeMenu(folder, server.baseUrl() + "/files", edit);
}

platform::ScreenProperties HomeFixture::leave(app::MainScreen* screen)
{
    // Read before dispose, while the screen still has its state.
    platform::ScreenProperties kept = screen->screenProperties();
    screen->dispose();
    // Carries out posted deletions now; otherwise they would wait until control returned to an
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return kept;
}

HomeFixture::Edit HomeFixture::setting(const QString& key, const QString& value)
{
    return [key, value](QJsonObject& data) {
        // toObject returns a copy, so the changed settings have to be inserted again. Missing
        // settings start as an empty object.
        QJsonObject settings = data["settings"].toObject();
        settings.insert(key, value);
        data.insert("settings", settings);
    };
}

HomeFixture::Edit HomeFixture::element(const QString& id, const QJsonObject& fields)
{
    return [id, fields](QJsonObject& data) {
        // Each level is a copy, so the change is written back from the inside out: entry,
        // elements, menu. An unknown id gets a new entry, while a known one keeps the fields not
        // named here.
        QJsonObject menu = data["menu"].toObject();
        QJsonObject elements = menu["elements"].toObject();
        QJsonObject entry = elements[id].toObject();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            entry.insert(it.key(), it.value());
        elements.insert(id, entry);
        menu.insert("elements", elements);
        data.insert("menu", menu);
    };
}

HomeFixture::Edit HomeFixture::mainContent(const QJsonArray& sections)
{
    return [sections](QJsonObject& data) { data.insert("mainContent", sections); };
}

HomeFixture::Edit HomeFixture::both(const Edit& first, const Edit& second)
{
    // The second edit sees the result of the first and wins where both set the same key. Neither
    // may be empty, since calling an empty std::function throws.
    return [first, second](QJsonObject& data) {
        first(data);
        second(data);
    };
}

void HomeFixture::signIn(double points, const QString& birthday)
{
    app::User::setIsAuthed(true);
    app::ClientModel client;
    client.id = QStringLiteral("client-4567");
    client.loyalties = points;
    client.birthday = birthday;
    app::User::setClient(client);
}

app::MainScreen* HomeFixture::showMain(const platform::ScreenProperties& kept)
{
    auto* screen = new app::MainScreen;
    if (kept)
        screen->setRestoredProperties(kept);
    // Restored state and size are set before the screen is shown, because showing it also lays it
    // out.
    screen->setSize(kit->stage.stage().width(), kit->stage.stage().height());
    return kit->show(screen);
}

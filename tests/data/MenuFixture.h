/*
 * Gives the data tests a common starting point: static holders reset, a fixed clock, an English
 * locale and a chosen account, with the menu read from a JSON file when a test asks for it. The
 * account is set after Place is reset, since loading prepares the menu only for an account of the
 * same format.
 */
#pragma once

#include "common/utils/managers/LocaleManager.h"
#include "data/App.h"
#include "data/Cart.h"
#include "data/LoyaltySteps.h"
#include "data/Place.h"
#include "data/User.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace fixtures {

// Wednesday 11 March 2026, 12:00 local time.
inline QDateTime wednesdayNoon()
{
    return QDateTime(QDate(2026, 3, 11), QTime(12, 0));
}

// A file that can't be opened marks the test as failed but doesn't stop it; the caller then gets
// an empty object.
inline QJsonObject readJson(const QString& name)
{
    QFile file(QStringLiteral(OVL_FIXTURES_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QJsonDocument::fromJson(file.readAll()).object();
}

inline QJsonObject menu()
{
    return readJson(QStringLiteral("menu/rc_menu.json"));
}

// An account whose format generation matches the fixture's.
inline app::OwnerInfoModel account(const QString& id = QStringLiteral("42"))
{
    return app::OwnerInfoModel(QJsonObject{{"id", id}});
}

// Every holder back to its start, the clock fixed and the fixture's account chosen.
class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app::Place::reset();
        app::Cart::reset();
        app::LoyaltySteps::reset();
        app::User::reset();
        app::App::reset();
        common::LocaleManager::reset();
        common::LocaleManager::setLocale(QStringLiteral("en_US"));
        setNow(wednesdayNoon());
        app::Place::setOwnerInfo(account());
    }

    void TearDown() override { app::App::reset(); }

    static void setNow(const QDateTime& time)
    {
        app::App::setClock([time] { return time; });
        app::App::refreshClock();
    }

    static void loadMenu() { app::Place::setData(menu()); }
};

} // namespace fixtures

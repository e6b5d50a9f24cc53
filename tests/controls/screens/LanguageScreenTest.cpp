/*
 * Checks that the language screen starts with one sensible choice, keeps exactly one while the
 * guest taps, and sends the chosen language record on confirm. Locale and language list are static
 * state that show sets before it creates the screen; the tests then read the checks and the events
 * in kit.
 */
#include "controls/screens/LanguageScreen.h"

#include "../ShellScreenKit.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Check.h"
#include "support/TouchInput.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using app::LanguageScreen;

// The default language is deliberately not the first entry, so a choice of the first can be told
// from a choice of the default.
const QJsonArray LANGUAGES{QJsonObject{{"code", "ru_RU"}, {"name", "Русский"}, {"is_default", "N"}},
                           QJsonObject{{"code", "et_EE"}, {"name", "Eesti"}, {"is_default", "Y"}},
                           QJsonObject{{"code", "en_US"}, {"name", "English"}, {"is_default", "N"}}};

class LanguageScreenTest : public testing::Test
{
protected:
    LanguageScreen* show(const QString& locale)
    {
        common::LocaleManager::setLocale(locale);
        app::Place::setLanguages(LANGUAGES);
        LanguageScreen* screen = kit.show(new LanguageScreen);
        screen->setSize(360, 640);
        kit.stage.validate();
        return screen;
    }

    // One flag for each check, in the order of the list, so a whole selection can be compared at
    // once.
    QList<bool> selection(const LanguageScreen* screen) const
    {
        QList<bool> selected;
        for (const platform::Check* check : screen->checks())
            selected.append(check->isSelected());
        return selected;
    }

    // Empty when nothing was sent, so a missing event fails a comparison instead of reading from
    // an empty list.
    QString sentCode() const
    {
        return kit.events.isEmpty() ? QString()
                                    : kit.events.last().value("item").toJsonObject().value("code").toString();
    }

    ShellScreenKit kit;
};

TEST_F(LanguageScreenTest, PreselectsTheCurrentLocaleAndSendsItUntouched)
{
    LanguageScreen* screen = show("et_EE");
    EXPECT_EQ(selection(screen), (QList<bool>{false, true, false}));
    EXPECT_EQ(screen->checks().at(0)->label(), "Русский");
    kit.stage.savePng("language-screen");

    testkit::tap(screen->confirmButton());
    ASSERT_EQ(kit.events.size(), 1);
    EXPECT_EQ(kit.events.first().value("screen"), "languageScreen");
    EXPECT_EQ(kit.events.first().value("operation"), "locale");
    // The whole record is sent, not just its code.
    EXPECT_EQ(kit.events.first().value("item").toJsonObject(), LANGUAGES.at(1).toObject());
}

TEST_F(LanguageScreenTest, AlwaysKeepsExactlyOneChoice)
{
    // No entry has this locale, so the first one is selected, although et_EE is marked as the
    // default.
    LanguageScreen* screen = show("fr_FR");
    EXPECT_EQ(selection(screen), (QList<bool>{true, false, false}));

    // A tap on the selected check must not clear it, or no language would be left to confirm.
    testkit::tap(screen->checks().at(0));
    EXPECT_EQ(selection(screen), (QList<bool>{true, false, false}));
    testkit::tap(screen->checks().at(2));
    EXPECT_EQ(selection(screen), (QList<bool>{false, false, true}));
    testkit::tap(screen->confirmButton());
    EXPECT_EQ(sentCode(), "en_US");
}

} // namespace

/*
 * Offers the languages of Place::languages() by name and reports the record behind the selected
 * row. Rows and records share their index, which confirm() relies on when it turns the selection
 * back into a record.
 */
#include "controls/screens/LanguageScreen.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "theme/Assets.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

namespace app {

using common::LocaleManager;

LanguageScreen::LanguageScreen() : ChoiceScreen(Assets::languageLogoTexture) {}

void LanguageScreen::takeDefaultChoice()
{
    // Confirms the present selection, which is the one made by commitData() unless it has been
    // changed since.
    confirm();
}

void LanguageScreen::commitData()
{
    if (!_isBuilt)
        return;
    setTitleText(LocaleManager::getTranslate(QStringLiteral("SCREEN_LANGUAGE_TEXT")));
    const QJsonArray languages = Place::languages();
    QStringList names;
    int current = -1;
    for (const QJsonValue language : languages) {
        // The row is the number of names gathered so far, taken before this one is appended: a
        // match on the third language gives 2.
        if (language.toObject().value("code").toString() == LocaleManager::locale())
            current = int(names.size());
        names.append(language.toObject().value("name").toString());
    }
    setEntries(names);
    // With no match current is still -1, which max() turns into row 0.
    select(std::max(current, 0));
}

void LanguageScreen::confirm()
{
    const QJsonArray languages = Place::languages();
    const int index = selectedIndex();
    // Covers an empty list and no selection: nothing is reported then.
    if (index < 0 || index >= languages.size())
        return;
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{"screen", Screens::LANGUAGE},
                                  {"operation", Operations::LOCALE},
                                  {"item", QVariant(languages.at(index).toObject())}});
}

} // namespace app

#include "controls/screens/LanguageScreen.h"

#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/ToggleGroup.h"
#include "theme/Assets.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

namespace app {

using common::LocaleManager;

LanguageScreen::LanguageScreen()
    : ChoiceScreen(Assets::languageLogoTexture), mToggleGroup(new platform::ToggleGroup(this))
{
}

void LanguageScreen::takeDefaultChoice()
{
    confirm();
}

void LanguageScreen::commitData()
{
    if (!_isBuilt)
        return;
    setTitleText(LocaleManager::getTranslate(QStringLiteral("SCREEN_LANGUAGE_TEXT")));
    for (const QJsonValue language : Place::languages()) {
        platform::Check* check = addCheck(language.toObject().value("name").toString());
        mToggleGroup->addItem(check);
        if (language.toObject().value("code").toString() == LocaleManager::locale())
            mToggleGroup->setSelectedIndex(mToggleGroup->numItems() - 1);
    }
}

void LanguageScreen::confirm()
{
    const QJsonArray languages = Place::languages();
    const int index = mToggleGroup->selectedIndex();
    if (index < 0 || index >= languages.size())
        return;
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{"screen", Screens::LANGUAGE},
                                  {"operation", Operations::LOCALE},
                                  {"item", QVariant(languages.at(index).toObject())}});
}

} // namespace app

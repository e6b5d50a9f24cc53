/*
 * Builds a row of toggles whose positions match BANKNOTES one to one, so a selected index turns
 * into a banknote and back without a separate table.
 */
#include "controls/fragments/CheckChangeFragment.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ToggleRow.h"
#include "data/User.h"

namespace app {

CheckChangeFragment::CheckChangeFragment() : mButtons(new ToggleRow)
{
    setTitle(common::LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_CHANGE_TITLE")));
    QList<ToggleRow::Entry> entries{
        {common::LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_CHANGE_BUTTON_NO")), {}}};
    // Skips the leading 0, whose place the "no" button above has taken: index 2 is 1000 in both
    // lists.
    for (int banknote : BANKNOTES.mid(1))
        entries.append({QString::number(banknote), {}});
    mButtons->setEntries(entries);
    mButtons->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) {
        User::setShortChange(BANKNOTES.value(mButtons->selectedIndex()));
    });
    addChild(mButtons);
    commitData();
}

void CheckChangeFragment::commitData()
{
    // indexOf gives -1 for a value outside the list, and max turns that into 0.
    mButtons->setSelectedIndex(std::max<int>(0, BANKNOTES.indexOf(User::shortChange())));
}

} // namespace app

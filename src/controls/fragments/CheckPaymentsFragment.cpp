/*
 * Turns the offered systems into toggle entries at the same indexes, so a button's index also
 * addresses mPaysystems. setData rebuilds the buttons and settles the selection; a change goes
 * through store, which writes the id to User and then notifies listeners.
 */
#include "controls/fragments/CheckPaymentsFragment.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ToggleRow.h"
#include "data/User.h"
#include "theme/Assets.h"
#include "values/PayTypes.h"

namespace app {

using common::Loose;

namespace {

platform::Texture iconOf(int paysystem)
{
    switch (paysystem) {
    case PayTypes::MONEY:
        return Assets::payMoneyTexture;
    case PayTypes::ALFABANK:
    case PayTypes::SBERBANK:
        return Assets::payOnlineTexture;
    case PayTypes::CARD_TO_COURIER:
        return Assets::payCardTexture;
    default:
        return {};
    }
}

} // namespace

CheckPaymentsFragment::CheckPaymentsFragment() : mButtons(new ToggleRow)
{
    setTitle(common::LocaleManager::getTranslate(QStringLiteral("SCREEN_CHECK_PAYMENTS_TITLE")));
    mButtons->addEventListener(platform::Event::CHANGE, this,
                               [this](platform::Event&) { store(mButtons->selectedIndex()); });
    addChild(mButtons);
}

void CheckPaymentsFragment::setData(const QJsonArray& paysystems)
{
    mPaysystems = paysystems;
    QList<ToggleRow::Entry> entries;
    int stored = -1;
    for (const QJsonValue entry : paysystems) {
        const int id = Loose::toInt(entry["id"]);
        // The size is read before the append, so it is the index this entry is about to take. With
        // duplicate ids the first match wins.
        if (stored < 0 && id == User::paysystem())
            stored = int(entries.size());
        entries.append({Loose::textOrEmpty(entry["name"]), iconOf(id)});
    }
    mButtons->setEntries(entries);
    if (entries.isEmpty())
        return;
    mButtons->setSelectedIndex(std::max(stored, 0));
    // The fallback to the first system is stored here directly, so listeners can get TRIGGERED
    // while setData is still running.
    if (stored < 0)
        store(0);
}

void CheckPaymentsFragment::store(int index)
{
    // An index outside the list neither stores nor notifies.
    if (index < 0 || index >= mPaysystems.size())
        return;
    User::setPaysystem(Loose::toInt(mPaysystems.at(index)["id"]));
    dispatchEventWith(platform::Event::TRIGGERED);
}

} // namespace app

/*
 * Offers the accounts a guest can order from and reports the chosen one as an event. commitData()
 * fills _arr and gives the base class the names in the same order, so a selected row number is
 * also an index into _arr. The button, the default choice and the timer for a lone candidate all
 * end in send().
 */
#include "controls/screens/PlacesScreen.h"

#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/DelayedCall.h"
#include "theme/Assets.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::LocaleManager;

PlacesScreen::PlacesScreen() : ChoiceScreen(Assets::placesLogoTexture) {}

QList<OwnerInfoModel> PlacesScreen::candidates()
{
    // With no delivery kind chosen at start there is nothing to filter by, so the whole list is
    // offered.
    if (!Place::deliveryAtStart())
        return Place::ownersInfo();
    const QJsonValue kind = User::delivery().value("id");
    QList<OwnerInfoModel> serving;
    for (const OwnerInfoModel& owner : Place::ownersInfo()) {
        // An account without a deliveries list counts as offering none and is left out. For kind
        // 2, an account with [1, 2] stays and one with [1] goes.
        const QJsonArray offered = owner.deliveries.value_or(QJsonArray());
        if (std::any_of(offered.begin(), offered.end(),
                        [&kind](const QJsonValue& id) { return common::Loose::sameId(id, kind); }))
            serving.append(owner);
    }
    return serving;
}

void PlacesScreen::commitData()
{
    if (!_isBuilt)
        return;
    const bool byPoint = Place::multiaccountChildChoiceType() == "point";
    setTitleText(LocaleManager::getTranslate(byPoint ? QStringLiteral("POPUP_PLACES_TITLE")
                                                     : QStringLiteral("POPUP_PLACES_TITLE_PLACES")));
    _arr = candidates();
    if (_arr.size() == 1) {
        // The timer's lambda holds its own copy of the account, so it does not depend on what _arr
        // contains when it fires.
        const OwnerInfoModel only = _arr.first();
        mAutoChoice = platform::DelayedCall::after(this, AUTO_CHOICE_SECONDS, [this, only] { send(only); });
    }
    QStringList names;
    names.reserve(_arr.size());
    for (const OwnerInfoModel& owner : std::as_const(_arr))
        names.append(owner.name);
    setEntries(names);
}

void PlacesScreen::confirm()
{
    const int index = selectedIndex();
    if (index >= 0 && index < _arr.size()) {
        // Cancelled before sending, otherwise the pending timer could report the lone account a
        // second time.
        mAutoChoice.cancel();
        send(_arr.at(index));
        return;
    }
    // Reached only without a valid selection; a type other than these two shows no message.
    const QString type = Place::multiaccountChildChoiceType();
    if (type == "city")
        new common::Toast(QStringLiteral("TOAST_NO_PLACE_WAS_SELECTED"));
    else if (type == "point")
        new common::Toast(QStringLiteral("TOAST_NO_PLACE_POINT_WAS_SELECTED"));
}

void PlacesScreen::takeDefaultChoice()
{
    // A selection the guest has already made is kept. With an empty list nothing gets selected,
    // and confirm() goes on to its toast.
    if (selectedIndex() < 0 && !_arr.isEmpty())
        select(0);
    confirm();
}

void PlacesScreen::send(const OwnerInfoModel& owner)
{
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{"screen", Screens::PLACES},
                                  {"operation", Operations::APPLY},
                                  {"item", QVariant::fromValue(owner)}});
}

} // namespace app

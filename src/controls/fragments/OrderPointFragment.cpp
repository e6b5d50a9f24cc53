/*
 * Lets the guest choose the city and point of a self-pickup. The host hands over the points with
 * setData(), and commitData() settles the order's point against them and refills both fields. A
 * tap on the city field opens a drawer whose choice comes back through drawer_eventHandler(); a
 * tap on the point field checks the city and its points, then asks the host for the point screen.
 * The chosen city and point live in User, not here.
 */
#include "controls/fragments/OrderPointFragment.h"

#include "common/controls/Input.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/SearchDrawer.h"
#include "controls/fragments/CityChoice.h"
#include "data/Place.h"
#include "data/User.h"
#include "theme/Assets.h"
#include "values/Address.h"
#include "values/Operations.h"

namespace app {

using common::Input;
using common::LocaleManager;
using common::Loose;

namespace {

QString idOf(const QJsonObject& record)
{
    // Ids are compared as text, and an empty text is taken to mean that nothing is chosen.
    return Loose::toText(record.value(QStringLiteral("id")));
}

Input* choiceField()
{
    auto* input = new Input;
    // The guest can't type here; a tap raises TRIGGERED, and the listener added in build() opens
    // the choice.
    input->setIsEditable(false);
    input->setIsSelectable(true);
    return input;
}

} // namespace

OrderPointFragment::OrderPointFragment() : OrderPanelFragment(Assets::orderButtonAddressTexture) {}

void OrderPointFragment::build()
{
    mCity = choiceField();
    mCity->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { chooseCity(); });
    column()->addChild(mCity);
    mPoint = choiceField();
    mPoint->addEventListener(platform::Event::TRIGGERED, this,
                             [this](platform::Event&) { point_triggeredHandler(); });
    column()->addChild(mPoint);
}

void OrderPointFragment::setData(const Data& data)
{
    mData = data;
    // Before the build this does nothing, but mData is kept and the fill at the end of
    // initialize() shows it.
    commitData();
}

void OrderPointFragment::commitData()
{
    if (!isBuilt() || !mData)
        return;
    const qsizetype served = CityChoice::servedCityIds().size();
    mCity->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_CITY_PROMPT")));
    // No served city: not required and hidden. One: required but hidden, as there is nothing to
    // choose. Two or more: required and shown.
    mCity->setIsRequired(served >= 1);
    showIf(mCity, served > 1);
    mCity->setText(User::city().id.isEmpty() ? QString() : LocaleManager::translateOrKeep(User::city().name));

    const QString chosen = idOf(User::orderPoint());
    // With points from the plugin, a point chosen earlier may be absent from the list just handed
    // over, for instance after a change of city. It is then reset, so that the order doesn't keep
    // a point the guest can't pick here.
    if (Place::isEnabledPointsFromPlugin() && !chosen.isEmpty() &&
        std::none_of(mData->points.begin(), mData->points.end(),
                     [&chosen](const QJsonValue& point) { return idOf(point.toObject()) == chosen; }))
        User::setOrderPoint();
    if (mData->points.size() == 1) {
        // Done after the reset above, so a lone point ends up chosen even if another one was just
        // dropped.
        User::setOrderPoint(mData->points.first().toObject());
        mHiddenForGood = true;
    }
    if (mHiddenForGood)
        showIf(this, false);

    setTitleText(mData->title);
    // Read after the steps above, so the field shows the point they left in the order.
    const QJsonObject& point = User::orderPoint();
    mPoint->setText(idOf(point).isEmpty() ? QString()
                                          : LocaleManager::translateOrKeep(
                                                Loose::textOrEmpty(point.value(QStringLiteral("name")))));
    // The text must be set first, since the prompt is given just while the field is empty.
    mPoint->setPrompt(mPoint->text().isEmpty() ? mData->prompt : QString());
}

void OrderPointFragment::isError(const QString& key, bool value)
{
    if (!isBuilt())
        return;
    (key == Address::CITY ? mCity : mPoint)->setIsError(value);
}

void OrderPointFragment::chooseCity()
{
    // Cities without points are left out, because choosing one would lead to a point field with
    // nothing to offer.
    QStringList withPoints;
    for (const QString& id : CityChoice::servedCityIds())
        if (!Place::getPointsForCity(id).isEmpty())
            withPoints.append(id);
    auto* drawer =
        new SearchDrawer(CityChoice::drawerEntries(withPoints), Operations::CITY,
                         LocaleManager::getTranslate(QStringLiteral("DRAWER_CHOICE_TITLE_CITY")), mCity);
    drawer->addEventListener(common::CustomEvent::EVENT, this, &OrderPointFragment::drawer_eventHandler);
}

void OrderPointFragment::drawer_eventHandler(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if (operation == Operations::CITY) {
        const QJsonObject item = QJsonValue::fromVariant(data.value(QStringLiteral("item"))).toObject();
        // A refused choice ends here: the host hears nothing and the fields stay as they are.
        if (!CityChoice::choose(idOf(item)))
            return;
        // Sent before the refill, so that points the host hands over while handling the event are
        // already in mData when commitData() runs.
        send(Operations::UPDATE, {{QStringLiteral("type"), Operations::CITY}});
        commitData();
    } else if (operation == Operations::DESTROY) {
        focusOutSoon(mPoint);
    }
}

void OrderPointFragment::point_triggeredHandler()
{
    // The checks go from the city to its points, and the first that fails shows its toast and ends
    // the tap.
    const QString cityId = User::city().id;
    if (cityId.isEmpty()) {
        new common::Toast(QStringLiteral("TOAST_CITY_IS_NOT_SELECTED"));
        focusOutSoon(mCity);
        return;
    }
    if (!Place::isEnabledSelfDeliveryInCity(cityId)) {
        new common::Toast(QStringLiteral("TOAST_SELF_DELIVERY_IS_NOT_ENABLED_FOR_SELECTED_CITY"));
        focusOutSoon(mPoint);
        return;
    }
    // Points not handed over yet count as none. Exactly one point gets no reaction below, as
    // commitData() has already chosen it.
    const qsizetype points = mData ? mData->points.size() : 0;
    if (points == 0) {
        new common::Toast(QStringLiteral("TOAST_NO_POINTS_IN_SELECTED_CITY"));
        focusOutSoon(mPoint);
    } else if (points > 1) {
        send(Operations::POINT, {{QStringLiteral("type"), Operations::POINT}});
    }
}

} // namespace app

/*
 * Builds the pick-up form from five panels and fills them from the order draft. The point panel's
 * events either refill that panel or are sent on as a request to choose a point. Confirm reads the
 * draft rather than the panels, except for the time panel's text, and marks each panel whose input
 * fails. The check is requested only after the whole input has passed, and the slot span in the
 * draft is emptied just before it.
 */
#include "controls/screens/OrderSelfScreen.h"

#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/fragments/OrderAdditionalFragment.h"
#include "controls/fragments/OrderPersonalFragment.h"
#include "controls/fragments/OrderPersonsFragment.h"
#include "controls/fragments/OrderPointFragment.h"
#include "controls/fragments/OrderTimeFragment.h"
#include "controls/popups/DatePopup.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "utils/ApiRequests.h"
#include "values/Address.h"
#include "values/Constants.h"
#include "values/DeliveryType.h"
#include "values/Operations.h"
#include "values/Personal.h"
#include "values/Screens.h"

namespace app {

using common::LocaleManager;
using common::Loose;
using common::To;

namespace {

// The chosen point works then (it may have changed since the time was chosen); the clock counts
// only with a lead time, so the time the wheels offered stays good while the guest fills the form.
bool isPickupTime(const QDateTime& time)
{
    // The lead is in milliseconds. With 1800000 and a current time of 12:00, a pick-up at 12:29
    // fails and one at 12:30 passes; at zero or less the clock is not compared.
    const double lead = Constants::selfDeliveryOrderTimeOffset();
    return DatePopup::isWorkingTime(time) && (lead <= 0 || time >= App::currentTime().addMSecs(qint64(lead)));
}

} // namespace

OrderSelfScreen::OrderSelfScreen()
    : OrderFormScreen(Screens::ORDER_SELF, {QStringLiteral("SCREEN_ORDER_SELF_TITLE"),
                                            QStringLiteral("SCREEN_ORDER_SELF_POINT_BOTTOM_PANEL_TITLE"),
                                            QStringLiteral("SCREEN_ORDER_SELF_POINT_BOTTOM_PANEL_BUTTON")})
{
}

void OrderSelfScreen::buildPanels()
{
    mPersonal = addPanel(new OrderPersonalFragment);
    mPoint = addPanel(new OrderPointFragment);
    mPoint->addEventListener(common::CustomEvent::EVENT, this,
                             [this](platform::Event& event) { point_eventHandler(event.data().toMap()); });
    mTime = addPanel(new OrderTimeFragment);
    mPersons = addPanel(new OrderPersonsFragment);
    mAdditional = addPanel(new OrderAdditionalFragment);
}

void OrderSelfScreen::fillPanels()
{
    // Has to run before the point panel is filled, because fillPointPanel lists the points of the
    // draft's city. The first point decides the city; without points the city stays as it was.
    if (Constants::orderOnePointForAllCities()) {
        const QJsonArray points = Place::getPointsForPlace(DeliveryType::SELF);
        if (!points.isEmpty())
            User::setCity(Place::getCityById(Loose::toText(points.first()["cityId"])).value_or(IdObject()));
    }
    mPersonal->commitData();
    fillPointPanel();
    mTime->commitData();
    mPersons->commitData();
    mAdditional->commitData();
}

void OrderSelfScreen::fillPointPanel()
{
    mPoint->setData({LocaleManager::getTranslate(QStringLiteral("SCREEN_ORDER_SELF_POINT_TITLE")),
                     LocaleManager::getTranslate(QStringLiteral("SCREEN_ORDER_SELF_POINT_PROMPT")),
                     Place::getPointsForCity(User::city().id)});
}

void OrderSelfScreen::point_eventHandler(const QVariantMap& data)
{
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if (operation == Operations::UPDATE)
        fillPointPanel();
    else if (operation == Operations::POINT)
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{QStringLiteral("screen"), screenId()},
                                      {QStringLiteral("operation"), Operations::POINT}});
}

void OrderSelfScreen::confirm()
{
    if (!checkCurrentData())
        return;
    // Empties the span that OrderSelfTimeScreen writes, so a slot chosen earlier does not stay in
    // the draft beside this form's own time.
    User::setOrderTimeFrom(QString());
    User::setOrderTimeTo(QString());
    ApiRequests::createCheck(true);
}

bool OrderSelfScreen::checkCurrentData()
{
    // Stored ahead of the tests, so a refused form keeps its input too.
    App::writeToStorage();
    // A missing city ends the check with its own toast; the failures below are collected and
    // reported together.
    if (User::city().id.isEmpty()) {
        new common::Toast(QStringLiteral("TOAST_CITY_IS_NOT_SELECTED"));
        mPoint->isError(Address::CITY, true);
        return false;
    }
    QStringList failures;
    const PersonalObject& contact = User::orderPersonal();
    if (To::isBlank(contact.name)) {
        failures.append(QStringLiteral("TOAST_ORDER_NAME_IS_REQUIRED"));
        mPersonal->isError(Personal::NAME, true);
    }
    // The length alone would let a long enough run of blanks through, hence both tests.
    if (To::isBlank(contact.phone) || contact.phone.size() < Constants::MIN_PHONE_DIGITS) {
        failures.append(QStringLiteral("TOAST_ORDER_PHONE_IS_REQUIRED"));
        mPersonal->isError(Personal::PHONE, true);
    }
    const bool hasPoint = !Loose::toText(User::orderPoint().value(QStringLiteral("id"))).isEmpty();
    if (!hasPoint) {
        failures.append(QStringLiteral("TOAST_ORDER_POINT_IS_REQUIRED"));
        mPoint->isError(Address::POINT, true);
    }
    // The working hours belong to a point, so the time itself is tested only when one is chosen.
    // Without a point, a filled-in time adds no second failure.
    if (mTime->text().isEmpty()) {
        failures.append(QStringLiteral("TOAST_ORDER_TIME_IS_REQUIRED"));
        mTime->isError(true);
    } else if (hasPoint && !isPickupTime(User::orderTime())) {
        failures.append(QStringLiteral("TOAST_DATE_POPUP_ERROR_DATE"));
        mTime->isError(true);
    }
    return accept(failures);
}

} // namespace app

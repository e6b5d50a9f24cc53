/*
 * Collects a courier order, checks it and starts the request for the check. The base class calls
 * buildPanels once, fillPanels on commits after the build, and confirm from the bottom bar. From
 * there the path is asynchronous: confirm stores the time and asks for geocoding, api_eventHandler
 * receives the answer, geocoded settles on one result, with a pop-up if there are several, and
 * locate stores the position and asks for the check. The input itself is read from User, apart
 * from the time, which is read from its panel.
 */
#include "controls/screens/OrderCourierScreen.h"

#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/To.h"
#include "controls/fragments/OrderAdditionalFragment.h"
#include "controls/fragments/OrderAddressFragment.h"
#include "controls/fragments/OrderCourierTimeFragment.h"
#include "controls/fragments/OrderPersonalFragment.h"
#include "controls/fragments/OrderPersonsFragment.h"
#include "controls/popups/PopupFactories.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "utils/ApiRequests.h"
#include "values/Address.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Personal.h"
#include "values/Screens.h"

namespace app {

using common::To;

namespace {

// Stands in for a geocoding result when there is none to use; locate hands it on in the place of
// one.
const QString CUSTOM = QStringLiteral("custom");

} // namespace

OrderCourierScreen::OrderCourierScreen()
    : OrderFormScreen(Screens::ORDER_COURIER, {QStringLiteral("SCREEN_ORDER_COURIER_TITLE"),
                                               QStringLiteral("SCREEN_ORDER_COURIER_BOTTOM_PANEL_TITLE"),
                                               QStringLiteral("SCREEN_ORDER_COURIER_BOTTOM_PANEL_BUTTON")})
{
}

void OrderCourierScreen::buildPanels()
{
    mPersonal = addPanel(new OrderPersonalFragment);
    mAddress = addPanel(new OrderAddressFragment);
    // The address panel reports more than one kind of event through the same channel, so the
    // operation is tested. The flag is raised before the request, ready for the answer that opens
    // the pop-up.
    mAddress->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        if (event.data().toMap().value(QStringLiteral("operation")) != Operations::ADDRESS)
            return;
        _showAddressPopup = true;
        ApiRequests::getProfileAddresses(true);
    });
    mTime = addPanel(new OrderCourierTimeFragment);
    mPersons = addPanel(new OrderPersonsFragment);
    mAdditional = addPanel(new OrderAdditionalFragment);
}

void OrderCourierScreen::fillPanels()
{
    mPersonal->commitData();
    const QString& profilePhone = User::client().phone;
    const bool profilePhoneOnly =
        Constants::orderCourierSavePhoneNumberFromProfile() && User::isAuthed() && !profilePhone.isEmpty();
    // Set after the panel's own commit, so the profile's phone is the one that stays.
    if (profilePhoneOnly)
        mPersonal->setPhoneText(profilePhone);
    // Called in both cases, so a commit after the user has signed out enables the panel again.
    mPersonal->setEnabled(!profilePhoneOnly);
    mAddress->commitData();
    if (Place::isEnabledOrderTime()) {
        mTime->commitData();
        // confirm stores an invalid time when the guest chose none, and then there is nothing to
        // bring back to the panel.
        if (User::orderTime().isValid())
            mTime->setStartTime(User::orderTime());
    }
    mPersons->commitData();
    mAdditional->commitData();
}

void OrderCourierScreen::showAddressPopup()
{
    if (_isBuilt)
        mAddress->showAddressPopup();
}

// Nothing is stored or sent until the check passes. The request goes out without arguments; its
// answer arrives in api_eventHandler.
void OrderCourierScreen::confirm()
{
    if (!checkCurrentData())
        return;
    const bool timeChoice = Place::isEnabledOrderTime();
    const bool chosenTime = timeChoice && mTime->selectedTimeType() == OrderCourierTimeFragment::SET_TIME;
    // Three outcomes: with no time choice both the time is invalid and the ASAP flag false; with
    // the choice left at another type the flag is true; with SET_TIME the chosen time is stored
    // and the flag is false. checkCurrentData has already refused an empty selection, so value_or
    // is a mere fallback.
    User::setOrderTime(chosenTime ? mTime->selectedTime().value_or(QDateTime()) : QDateTime());
    User::setIsDeliveryAsap(timeChoice && !chosenTime);
    ApiRequests::geocode();
}

bool OrderCourierScreen::checkCurrentData()
{
    // Runs before the checks, so it happens for a refused form too.
    App::writeToStorage();
    // A missing city ends the check at once with its own toast; the other fields are not looked at
    // until there is one.
    if (User::city().id.isEmpty()) {
        new common::Toast(QStringLiteral("TOAST_CITY_IS_NOT_SELECTED"));
        mAddress->isError(Address::CITY, true);
        return false;
    }
    // Gathers toast keys rather than stopping at the first, so the faulty fields are marked in one
    // go. A blank name together with a blank required house gives two keys, and accept then shows
    // the general toast.
    QStringList failures;
    const auto fail = [&failures](const char* key) { failures.append(QString::fromLatin1(key)); };
    const PersonalObject& contact = User::orderPersonal();
    if (To::isBlank(contact.name)) {
        fail("TOAST_ORDER_NAME_IS_REQUIRED");
        mPersonal->isError(Personal::NAME, true);
    }
    if (To::isBlank(contact.phone) || contact.phone.size() < Constants::MIN_PHONE_DIGITS) {
        fail("TOAST_ORDER_PHONE_IS_REQUIRED");
        mPersonal->isError(Personal::PHONE, true);
    }
    const AddressModel& address = User::orderAddress();
    // One row for each address field that the place can make required. The value and key members
    // are references, so the table must not outlive the address it reads.
    const struct
    {
        bool required;
        const QString& value;
        const char* failure;
        const QString& key;
    } fields[] = {
        {Place::isRequiredOrderStreet(), address.street.name, "TOAST_ORDER_STREET_IS_REQUIRED",
         Address::STREET},
        {Place::isRequiredOrderHouse(), address.house, "TOAST_ORDER_HOUSE_IS_REQUIRED", Address::HOUSE},
        {Place::isRequiredOrderEntrance(), address.entrance, "TOAST_ORDER_ENTRANCE_IS_REQUIRED",
         Address::ENTRANCE},
        {Place::isRequiredOrderFloor(), address.floor, "TOAST_ORDER_FLOOR_IS_REQUIRED", Address::FLOOR},
        {Place::isRequiredOrderFlat(), address.flat, "TOAST_ORDER_FLAT_IS_REQUIRED", Address::FLAT},
    };
    for (const auto& field : fields) {
        if (field.required && To::isBlank(field.value)) {
            fail(field.failure);
            mAddress->isError(field.key, true);
        }
    }
    if (Place::isRequiredOrderPersons() && User::orderPersons().isEmpty())
        fail("toast_order_persons_is_required");
    if (Place::isEnabledOrderTime() && mTime->selectedTimeType() == OrderCourierTimeFragment::SET_TIME) {
        const std::optional<QDateTime> chosen = mTime->selectedTime();
        const double lead = Constants::courierDeliveryOrderTimeOffset();
        if (!chosen) {
            mTime->reset();
            fail("TOAST_ORDER_TIME_IS_INCORRECT");
        } else if (lead > 0 && *chosen < App::currentTime().addMSecs(qint64(lead))) {
            fail("TOAST_DATE_POPUP_ERROR_DATE");
        }
    }
    return accept(failures);
}

void OrderCourierScreen::api_eventHandler(const common::ApiEvent& event)
{
    if (!_isBuilt)
        return;
    // Both codes carry geocoding results. Data without an "items" array becomes an empty array,
    // which geocoded treats as no result.
    if (event.resultCode == QStringLiteral("ps300") || event.resultCode == QStringLiteral("ps301")) {
        geocoded(event.data.toObject().value(QStringLiteral("items")).toArray());
    } else if (event.resultCode == QStringLiteral("cus800")) {
        if (_showAddressPopup)
            showAddressPopup();
        // Lowered on every address answer, so a later one that the guest did not ask for opens no
        // pop-up.
        _showAddressPopup = false;
    }
}

// No result goes on as CUSTOM, a single one is taken without asking, and two or more are put to
// the guest.
void OrderCourierScreen::geocoded(const QJsonArray& results)
{
    if (results.size() <= 1) {
        locate(results.isEmpty() ? QJsonValue(CUSTOM) : results.first());
        return;
    }
    platform::DisplayObject* popup =
        PopupFactories::open(Screens::POPUP_GEOCODE_MANY_RESULTS, QVariant(results));
    // Without the choice among them, the address goes as the guest typed it.
    if (!popup) {
        locate(CUSTOM);
        return;
    }
    popup->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        const QVariantMap data = event.data().toMap();
        // Other operations are ignored: no check is requested and the form stays as it is.
        if (data.value(QStringLiteral("operation")) == Operations::APPLY)
            locate(QJsonValue::fromVariant(data.value(QStringLiteral("item"))));
    });
}

void OrderCourierScreen::locate(const QJsonValue& geocode)
{
    // The position is stored first so that it is in place when the check is requested.
    User::setGeoPositionByAddress(User::orderAddressName(), geocode);
    ApiRequests::createCheck(true);
}

} // namespace app

/*
 * Edits the courier address held in User, with the fields kept in a hash by address key. Typed
 * text reaches User through fieldChanged, while chosen cities, streets and saved addresses come
 * back from a SearchDrawer through drawer_eventHandler. After a choice is stored, commitData
 * refills the whole panel from User, so User and not the fields is the source of truth. The
 * mFilling flag separates that refill from the guest's typing. The current city decides whether
 * the street is typed or picked from a list.
 */
#include "controls/fragments/OrderAddressFragment.h"

#include "common/controls/Input.h"
#include "common/controls/layouts/FlowLayoutBuilder.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/GpsManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/SearchDrawer.h"
#include "controls/fragments/CityChoice.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Address.h"
#include "values/Constants.h"
#include "values/Operations.h"

#include <algorithm>

namespace app {

using common::Input;
using common::LocaleManager;
using common::Loose;

namespace {

const QString INTERCOM = QStringLiteral("intercom");
constexpr qreal SMALL_FIELDS_GAP = 16;

// The small fields: their keys, prompts, whether the account shows and requires them, and their
// member of the address.
struct SmallField
{
    QString key;
    const char* prompt;
    bool (*shown)();
    bool (*required)();
    QString AddressModel::*member;
};

// Fills the required slot of the intercom row, so the loop in commitData can call the test for
// every row without a null check.
bool never()
{
    return false;
}

// Build, commitData and fieldChanged all loop over this table, so a new row gets a field that is
// created, filled and saved. The row order is the order in which the fields are added to the flow
// layout. The text of a saved address does not come from here: addressText has its own list.
const SmallField SMALL_FIELDS[] = {
    {Address::HOUSE, "FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_HOUSE_PROMPT", &Place::isEnabledOrderHouse,
     &Place::isRequiredOrderHouse, &AddressModel::house},
    {Address::ENTRANCE, "FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_ENTRANCE_PROMPT", &Place::isEnabledOrderEntrance,
     &Place::isRequiredOrderEntrance, &AddressModel::entrance},
    {Address::FLOOR, "FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_FLOOR_PROMPT", &Place::isEnabledOrderFloor,
     &Place::isRequiredOrderFloor, &AddressModel::floor},
    {Address::FLAT, "FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_FLAT_PROMPT", &Place::isEnabledOrderFlat,
     &Place::isRequiredOrderFlat, &AddressModel::flat},
    {INTERCOM, "fragment_order_address_panel_input_intercom_prompt", &Constants::isEnabledIntercom, &never,
     &AddressModel::intercom},
};

// A street without an id was typed by the guest and is shown exactly as entered. One with an id
// came from the city's list, and its name goes through translation.
QString streetText(const InCityObject& street)
{
    return street.id.isEmpty() ? street.name : LocaleManager::translateOrKeep(street.name);
}

} // namespace

OrderAddressFragment::OrderAddressFragment() : OrderPanelFragment(Assets::orderAddressTexture) {}

void OrderAddressFragment::build()
{
    const auto quietButton = [this](void (OrderAddressFragment::*handler)()) {
        auto* button = new platform::Button;
        button->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY_QUIET);
        // The handler is captured by value because the listener outlives both this lambda and the
        // call to build.
        button->addEventListener(platform::Event::TRIGGERED, this,
                                 [this, handler](platform::Event&) { (this->*handler)(); });
        column()->addChild(button);
        return button;
    };
    mAddressButton = quietButton(&OrderAddressFragment::addressButton_triggeredHandler);
    mLocationButton = quietButton(&OrderAddressFragment::locationButton_triggeredHandler);

    Input* city = addField(column(), Address::CITY);
    // The city can't be typed, only chosen. Its key matches no branch in fieldChanged, so a CHANGE
    // event on it stores nothing; the choice is saved through CityChoice::choose.
    city->setIsEditable(false);
    city->setIsSelectable(true);
    city->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { chooseCity(); });
    Input* street = addField(column(), Address::STREET);
    // This listener stays attached in both street modes, which is why chooseStreet checks for
    // itself that the field is selectable.
    street->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { chooseStreet(); });

    mSmallFields = new platform::LayoutGroup;
    mSmallFields->setLayout(
        common::FlowLayoutBuilder().setHorizontalGap(SMALL_FIELDS_GAP).setVerticalGap(GAP).build());
    column()->addChild(mSmallFields);
    // Two fields and the gap fill a row exactly: a column of 328 gives (328 - 16) / 2 = 156, and
    // 156 + 16 + 156 = 328.
    const qreal halfRow = (columnWidth() - SMALL_FIELDS_GAP) / 2;
    for (const SmallField& small : SMALL_FIELDS) {
        Input* input = addField(mSmallFields, small.key);
        input->setWidth(halfRow);
        input->setPrompt(LocaleManager::getTranslate(QString::fromLatin1(small.prompt)));
        // The keyboard type differs for the house alone; fieldChanged stores the text of each
        // small field as it stands, without checking for digits.
        input->setKeyboardType(small.key == Address::HOUSE ? QStringLiteral("default")
                                                           : QStringLiteral("number"));
    }
}

// Creates an input, ties its changes to the key and registers it for field(). Keys must be unique,
// since a second input under the same key would replace the first in the hash while staying on the
// panel.
Input* OrderAddressFragment::addField(platform::LayoutGroup* parent, const QString& key)
{
    auto* input = new Input;
    input->addEventListener(platform::Event::CHANGE, this,
                            [this, key](platform::Event&) { fieldChanged(key); });
    parent->addChild(input);
    mFields.insert(key, input);
    return input;
}

void OrderAddressFragment::commitData()
{
    if (!isBuilt())
        return;
    // Raised after the isBuilt check and lowered at the end, with no return in between, so the
    // flag can't stay set and block later typing.
    mFilling = true;
    setTitleText(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDRESS_PANEL_TITLE")));
    mAddressButton->setLabel(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDRESS_PANEL_BUTTON_ADDRESS")));
    mLocationButton->setLabel(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDRESS_PANEL_BUTTON_GPS")));
    showIf(mAddressButton, Place::isEnabledAuth() && User::isAuthed());
    showIf(mLocationButton, Place::isEnabledOrderGps());

    const qsizetype served = CityChoice::servedCityIds().size();
    Input* city = field(Address::CITY);
    city->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_CITY_PROMPT")));
    city->setText(User::city().id.isEmpty() ? QString() : LocaleManager::translateOrKeep(User::city().name));
    // With no served city the field is neither required nor shown. With one it is required but
    // hidden, as there is nothing to choose, and with two or more it is both required and shown.
    city->setIsRequired(served >= 1);
    showIf(city, served > 1);

    const AddressModel& address = User::orderAddress();
    Input* street = field(Address::STREET);
    street->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_STREET_PROMPT")));
    street->setText(streetText(address.street));
    // The two modes exclude each other: a city with a street list makes the field selectable and
    // not editable, any other city the reverse. This has to be worked out again whenever the city
    // changes.
    const bool listed = Place::isEnabledStreetsForCity(User::city().id);
    street->setIsEditable(!listed);
    street->setIsSelectable(listed);
    street->setIsRequired(Place::isRequiredOrderStreet());

    for (const SmallField& small : SMALL_FIELDS) {
        Input* input = field(small.key);
        // The member pointer from the table picks the matching text of the address, for example
        // house for the HOUSE row.
        input->setText(address.*small.member);
        input->setIsRequired(small.required());
        showIf(input, small.shown());
    }
    mFilling = false;
}

void OrderAddressFragment::fieldChanged(const QString& key)
{
    // A CHANGE event during commitData comes from the refill, not from the guest. Without this
    // return it could write into the address while commitData is still reading from it.
    if (mFilling)
        return;
    AddressModel& address = User::orderAddress();
    if (key == Address::STREET) {
        // Typing makes the street a free one, so its id is cleared along with storing the name; a
        // leftover id would tie the new text to the old listed street. In list mode the text is
        // left alone here, because drawer_eventHandler has already stored the street with its id.
        if (field(key)->isEditable()) {
            address.street.id = QStringLiteral("");
            address.street.name = field(key)->text();
        }
        return;
    }
    for (const SmallField& small : SMALL_FIELDS)
        if (small.key == key)
            address.*small.member = field(key)->text();
}

void OrderAddressFragment::isError(const QString& key, bool value)
{
    // The intercom is never required, so it is never marked. Any other key without a field finds
    // null below and is passed over.
    if (key == INTERCOM)
        return;
    if (Input* input = field(key))
        input->setIsError(value);
}

// Empty parts are left out together with their label and comma. Street "Main", house "5" and floor
// "2", with no entrance or flat, give "Main", then the house label and 5, then the floor label and
// 2, joined by ", ". The intercom is not part of the text, and an address with nothing filled in
// gives an empty string.
QString OrderAddressFragment::addressText(const AddressModel& address)
{
    QStringList parts;
    if (const QString street = streetText(address.street); !street.isEmpty())
        parts.append(street);
    const std::pair<const char*, QString> labelled[] = {{"ORDER_HISTORY_ADDRESS_HOUSE", address.house},
                                                        {"ORDER_HISTORY_ADDRESS_ENTRANCE", address.entrance},
                                                        {"ORDER_HISTORY_ADDRESS_FLOOR", address.floor},
                                                        {"ORDER_HISTORY_ADDRESS_FLAT", address.flat}};
    for (const auto& [label, value] : labelled)
        if (!value.isEmpty())
            parts.append(LocaleManager::getTranslate(QString::fromLatin1(label)) + QLatin1Char(' ') + value);
    return parts.join(QStringLiteral(", "));
}

void OrderAddressFragment::addressButton_triggeredHandler()
{
    // With no saved addresses at hand the tap is passed on as an ADDRESS operation. The alert
    // about an empty history appears only when showAddressPopup itself is called with nothing to
    // show.
    if (User::addressHistory().isEmpty())
        send(Operations::ADDRESS);
    else
        showAddressPopup();
}

void OrderAddressFragment::showAddressPopup()
{
    if (!isBuilt())
        return;
    if (User::addressHistory().isEmpty()) {
        new common::AlertPopup(
            Assets::getQuad(),
            LocaleManager::getTranslate(QStringLiteral("ALERT_TITLE_NO_SAVED_ADDRESSES_FOUND")),
            platform::Texture(),
            LocaleManager::getTranslate(QStringLiteral("ALERT_TEXT_NO_SAVED_ADDRESSES_FOUND")),
            {{LocaleManager::getTranslate(QStringLiteral("ALERT_BUTTON_DESTROY")), Operations::DESTROY}});
        return;
    }
    QList<QJsonObject> entries;
    // Each entry carries the complete address as JSON, so drawer_eventHandler can rebuild the
    // chosen one from the item alone. The name is both the visible text and the sort key.
    for (const AddressModel& saved : User::addressHistory())
        entries.append({{QStringLiteral("id"), saved.id},
                        {QStringLiteral("name"), addressText(saved)},
                        {QStringLiteral("address"), saved.toJson()}});
    // The sort ignores case and is stable, so addresses with equal texts keep their order from the
    // history.
    std::stable_sort(entries.begin(), entries.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value("name").toString().compare(b.value("name").toString(), Qt::CaseInsensitive) < 0;
    });
    // The detour through a variant list is there because QJsonArray can't be built from a pair of
    // iterators. No field belongs to this choice, hence the null parent.
    openDrawer(QJsonArray::fromVariantList(QVariantList(entries.begin(), entries.end())), Operations::ADDRESS,
               QStringLiteral("FRAGMENT_ORDER_ADDRESS_PANEL_CHOICE_DRAWER_TITLE_ADDRESSES"), nullptr);
}

void OrderAddressFragment::locationButton_triggeredHandler()
{
    common::GpsManager::init();
    // Start depends on the permission as it stands right after init; without it the tap does
    // nothing more here.
    if (common::GpsManager::permissionGrated())
        common::GpsManager::start();
}

void OrderAddressFragment::chooseCity()
{
    openDrawer(CityChoice::drawerEntries(CityChoice::servedCityIds()), Operations::CITY,
               QStringLiteral("DRAWER_CHOICE_TITLE_CITY"), field(Address::CITY));
}

void OrderAddressFragment::chooseStreet()
{
    Input* street = field(Address::STREET);
    // In typing mode a tap must leave the field alone, so this check comes before the focus is
    // taken away.
    if (!street->isSelectable())
        return;
    focusOutSoon(street);
    const QString cityId = User::city().id;
    // Streets are looked up by city, so without one the guest gets a toast instead of a drawer.
    if (cityId.isEmpty()) {
        new common::Toast(QStringLiteral("TOAST_CITY_IS_NOT_SELECTED"));
        return;
    }
    QList<InCityObject> streets = Place::getStreetsForCity(cityId);
    // Names are translated before sorting so that the list is ordered by what the guest reads.
    // This changes a local list only, and the drawer's answer is resolved by id, so the translated
    // name is not what gets stored in the order.
    for (InCityObject& listed : streets)
        listed.name = LocaleManager::translateOrKeep(listed.name);
    std::stable_sort(streets.begin(), streets.end(), [](const InCityObject& a, const InCityObject& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    QJsonArray entries;
    for (const InCityObject& listed : std::as_const(streets))
        entries.append(listed.toJson());
    openDrawer(entries, Operations::STREET,
               QStringLiteral("FRAGMENT_ORDER_ADDRESS_PANEL_CHOICE_DRAWER_TITLE_STREET"), street);
}

// The key passed in is one of the operations that drawer_eventHandler tells apart, so a new kind
// of choice needs a branch there as well. The handler is shared by all the drawers opened here.
void OrderAddressFragment::openDrawer(const QJsonArray& entries, const QString& key, const QString& titleKey,
                                      Input* parentField)
{
    auto* drawer = new SearchDrawer(entries, key, LocaleManager::getTranslate(titleKey), parentField);
    drawer->addEventListener(common::CustomEvent::EVENT, this, &OrderAddressFragment::drawer_eventHandler);
}

void OrderAddressFragment::drawer_eventHandler(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    const QString operation = data.value(QStringLiteral("operation")).toString();
    const QJsonObject item = QJsonValue::fromVariant(data.value(QStringLiteral("item"))).toObject();
    const QString id = Loose::toText(item.value(QStringLiteral("id")));
    if (operation == Operations::STREET) {
        // The street is resolved by id within the current city, so the city must not change
        // between opening the drawer and this lookup.
        User::orderAddress().street = Place::getStreetById(id, User::city().id);
        commitData();
    } else if (operation == Operations::CITY) {
        // The panel is refilled only if CityChoice::choose returns true. The refill also switches
        // the street between list and typing for the new city.
        if (CityChoice::choose(id))
            commitData();
    } else if (operation == Operations::ADDRESS) {
        // The city is found by the saved address's id, because it is kept apart from the order
        // address in User. Both must be stored before commitData, which takes the street mode from
        // the city and the texts from the address.
        User::setCity(User::getHistoryAddressCity(id));
        AddressModel chosen(item.value(QStringLiteral("address")));
        // The intercom is blanked on purpose of the assignment below: whatever the saved record
        // holds, the order starts with an empty one and the guest enters it anew.
        chosen.intercom = QStringLiteral("");
        User::setOrderAddress(chosen);
        commitData();
    } else if (operation == Operations::DESTROY) {
        // The listener is removed from the drawer that sent the event, and both fields that can
        // open a drawer are asked to give up focus.
        event.target()->removeEventListeners(common::CustomEvent::EVENT, this);
        focusOutSoon(field(Address::STREET));
        focusOutSoon(field(Address::CITY));
    }
}

} // namespace app

#pragma once

#include "controls/fragments/OrderPanelFragment.h"

#include <QHash>
#include <QJsonObject>

namespace platform {
class Button;
class Event;
} // namespace platform

namespace app {

struct AddressModel;

// The courier address: the saved-address and location buttons, the city (a choice among the
// cities courier delivery serves, shown when there are several), the street (a choice from the
// city's street list where it has one, else typed) and the house, entrance, floor, flat and
// door-intercom fields two to a row, each as the account shows and requires it. What the guest
// types or chooses goes straight into the order's address; filling the panel never changes it.
class OrderAddressFragment : public OrderPanelFragment
{
    Q_OBJECT
public:
    OrderAddressFragment();

    void commitData() override;
    // The choice among the saved addresses, or the alert that there are none.
    void showAddressPopup();
    // Marks the field of the key (an Address key other than "point"); nothing for any other.
    void isError(const QString& key, bool value);
    // The text of a saved address in the choice: street, house, entrance, floor, flat.
    static QString addressText(const AddressModel& address);

    // The field of an Address key, or of "intercom"; null before the build.
    common::Input* field(const QString& key) const { return mFields.value(key); }
    platform::Button* addressButton() const { return mAddressButton; }
    platform::Button* locationButton() const { return mLocationButton; }

protected:
    void build() override;

private:
    common::Input* addField(platform::LayoutGroup* parent, const QString& key);
    void fieldChanged(const QString& key);
    void addressButton_triggeredHandler();
    void locationButton_triggeredHandler();
    void chooseCity();
    void chooseStreet();
    void openDrawer(const QJsonArray& entries, const QString& key, const QString& titleKey,
                    common::Input* field);
    void drawer_eventHandler(platform::Event& event);

    platform::Button* mAddressButton = nullptr;
    platform::Button* mLocationButton = nullptr;
    platform::LayoutGroup* mSmallFields = nullptr;
    QHash<QString, common::Input*> mFields;
    bool mFilling = false;
};

} // namespace app

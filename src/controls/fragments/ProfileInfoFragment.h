#pragma once

#include "controls/fragments/TitledCardFragment.h"
#include "models/ClientModel.h"

namespace common {
class Input;
}

namespace platform {
class Button;
} // namespace platform

namespace app {

// The contact card of the profile's information tab: the photo placeholder with the sign-out
// button, then the name (editable), the phone (read-only, after "+7"), the birthday and the
// personal code. A fill takes the held profile, but for the birthday once the card has one
// (taken from the profile or chosen), and for a name the guest typed when the fill follows a
// birthday choice. It sends CHANGE when the name changes and, as operation events on itself,
// "UPDATE" after every fill, "BIRTHDAY" on a tap of the birthday while the held profile has
// none, and "LOGOUT" for the sign-out button.
class ProfileInfoFragment : public TitledCardFragment
{
    Q_OBJECT
public:
    ProfileInfoFragment();

    void commitData();
    // The birthday chosen (a timestamp text); refills the card, keeping a typed name.
    void setSelectedDate(const QString& birthday);
    // The card's record: the typed name, the shown phone and the card's birthday; the id
    // empty, not new, no points, no rank.
    ClientModel data() const;
    const QString& birthdayString() const { return _birthday; }

    common::Input* nameInput() const { return mName; }
    common::Input* phoneInput() const { return mPhone; }
    common::Input* dateInput() const { return mDate; }
    common::Input* codeInput() const { return mCode; }
    platform::Button* logoutButton() const { return mLogout; }

protected:
    void initialize() override;

private:
    void fill(bool keepTypedName);
    void send(const QString& operation);

    bool mBuilt = false;
    QString _birthday;
    common::Input* mName = nullptr;
    common::Input* mPhone = nullptr;
    common::Input* mDate = nullptr;
    common::Input* mCode = nullptr;
    platform::Button* mLogout = nullptr;
};

} // namespace app

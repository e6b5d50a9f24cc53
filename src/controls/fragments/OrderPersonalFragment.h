#pragma once

#include "controls/fragments/OrderPanelFragment.h"

namespace common {
class Input;
}

namespace app {

// The contact of the order: name and phone. Each field shows the draft's value, or the
// profile's when the draft has none, and writes every change of its text back into the draft,
// so a profile name or phone shown in an empty draft becomes the draft's at once. The name
// takes no digits, the phone only digits after the country code.
class OrderPersonalFragment : public OrderPanelFragment
{
    Q_OBJECT
public:
    static constexpr int MAX_NAME_CHARS = 30;

    OrderPersonalFragment();

    void commitData() override;
    // Marks the field of the key (Personal::NAME or PHONE); nothing for any other key.
    void isError(const QString& key, bool value);
    // Both fields hold more than blanks; false before the build.
    bool isValid() const;
    // Puts the text into the phone field, and so into the draft.
    void setPhoneText(const QString& text);

    common::Input* nameInput() const { return mName; }
    common::Input* phoneInput() const { return mPhone; }

protected:
    void build() override;

private:
    common::Input* mName = nullptr;
    common::Input* mPhone = nullptr;
};

} // namespace app

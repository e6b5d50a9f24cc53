/*
 * Edits the name and phone of the order draft kept in User. Text flows both ways: commitData()
 * fills the fields from the draft or the profile, and the CHANGE listeners set in build() write
 * edits back. Error marks are set from outside through isError(), while isValid() judges the texts
 * on its own and marks nothing.
 */
#include "controls/fragments/OrderPersonalFragment.h"

#include "common/controls/Input.h"
#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/User.h"
#include "theme/Assets.h"
#include "values/Constants.h"
#include "values/Personal.h"

namespace app {

using common::Input;
using common::LocaleManager;

OrderPersonalFragment::OrderPersonalFragment() : OrderPanelFragment(Assets::orderPersonalTexture) {}

void OrderPersonalFragment::build()
{
    mName = new Input;
    mName->setIsRequired(true);
    mName->setMaxChars(MAX_NAME_CHARS);
    // The leading ^ turns the set round, so the digits are what is refused.
    mName->setRestrict(QStringLiteral("^0-9"));
    mName->addEventListener(platform::Event::CHANGE, this,
                            [this](platform::Event&) { User::orderPersonal().name = mName->text(); });
    column()->addChild(mName);

    mPhone = new Input;
    mPhone->setIsRequired(true);
    mPhone->setIsPhone(true);
    mPhone->setPhoneCode(Constants::PHONE_CODE);
    mPhone->setMaxChars(Constants::MAX_PHONE_DIGITS);
    mPhone->setRestrict(QStringLiteral("0-9"));
    mPhone->setKeyboardType(QStringLiteral("number"));
    mPhone->addEventListener(platform::Event::CHANGE, this,
                             [this](platform::Event&) { User::orderPersonal().phone = mPhone->text(); });
    column()->addChild(mPhone);
}

void OrderPersonalFragment::commitData()
{
    if (!isBuilt())
        return;
    setTitleText(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_PERSONAL_PANEL_TITLE")));
    // Read before the fields write back.
    const PersonalObject draft = User::orderPersonal();
    const ClientModel& profile = User::client();
    mName->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_PERSONAL_PANEL_INPUT_PROMPT_NAME")));
    // An emptied draft value counts as none, so the next fill brings the profile's back. With a
    // draft name "" and phone "123", the name comes from the profile and the phone stays "123".
    mName->setText(draft.name.isEmpty() ? profile.name : draft.name);
    mPhone->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_PERSONAL_PANEL_INPUT_PROMPT_PHONE")));
    mPhone->setText(draft.phone.isEmpty() ? profile.phone : draft.phone);
    // Filling is a change too, also while a field is still to be built and tells nothing.
    User::orderPersonal().name = mName->text();
    User::orderPersonal().phone = mPhone->text();
}

void OrderPersonalFragment::isError(const QString& key, bool value)
{
    if (!isBuilt())
        return;
    if (key == Personal::NAME)
        mName->setIsError(value);
    else if (key == Personal::PHONE)
        mPhone->setIsError(value);
}

bool OrderPersonalFragment::isValid() const
{
    // isBuilt() is tested first because the fields are null before the build. A name of spaces
    // alone is not empty, so commitData() keeps it, yet it fails here.
    return isBuilt() && !common::To::isBlank(mName->text()) && !common::To::isBlank(mPhone->text());
}

void OrderPersonalFragment::setPhoneText(const QString& text)
{
    // Before the build there is no field to take the text, so it is dropped and the draft stays as
    // it is.
    if (mPhone)
        mPhone->setText(text);
}

} // namespace app

/*
 * Builds a card of profile inputs and fills them from User::client(). initialize() creates the
 * rows and ends with commitData(); that method and setSelectedDate() both go through fill(), which
 * writes the texts and then sends the update operation. The birthday is kept in _birthday, since
 * its input holds only the formatted date, and data() returns the stored text. Until the build is
 * done, mBuilt keeps fill() and data() away from inputs that are still null.
 */
#include "controls/fragments/ProfileInfoFragment.h"

#include "common/controls/Input.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/DateTime.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/User.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Constants.h"
#include "values/Operations.h"

namespace app {

using common::LocaleManager;

namespace {

common::Input* readOnlyInput()
{
    auto* input = new common::Input;
    input->setIsEditable(false);
    return input;
}

} // namespace

ProfileInfoFragment::ProfileInfoFragment() = default;

void ProfileInfoFragment::initialize()
{
    auto* head = new platform::LayoutGroup;
    head->setLayout(common::HorizontalLayoutBuilder()
                        .setGap(EDGE)
                        .setVerticalAlign(platform::VerticalAlign::Middle)
                        .build());
    auto* photo = new platform::Image(Assets::navigationDrawerPhotoTexture);
    photo->setColor(AppTheme::color(ColorName::primary));
    head->addChild(photo);
    mLogout = new platform::Button;
    mLogout->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mLogout->addEventListener(platform::Event::TRIGGERED, this,
                              [this](platform::Event&) { send(Operations::LOGOUT); });
    head->addChild(mLogout);
    card()->addChild(head);

    mName = new common::Input;
    mName->addEventListener(platform::Event::CHANGE, this,
                            [this](platform::Event&) { dispatchEventWith(platform::Event::CHANGE); });
    addIconRow(Assets::profilePersonTexture, mName);
    mPhone = readOnlyInput();
    mPhone->setIsPhone(true);
    mPhone->setPhoneCode(Constants::PHONE_CODE);
    mPhone->setRestrict(QStringLiteral("0-9"));
    mPhone->setMaxChars(Constants::MAX_PHONE_DIGITS);
    addIconRow(Assets::profilePhoneTexture, mPhone);
    mDate = readOnlyInput();
    mDate->setIsSelectable(true);
    mDate->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        // Tested at the tap and against the held profile, not _birthday, so a date chosen on the
        // card can be chosen again until the profile itself has one.
        if (common::DateTime::isZeroDate(User::client().birthday))
            send(Operations::BIRTHDAY);
    });
    addIconRow(Assets::profileCalendarTexture, mDate);
    mCode = readOnlyInput();
    addIconRow(Assets::profileCodeTexture, mCode);

    // Must be set before commitData(), because fill() returns at once while it is false.
    mBuilt = true;
    commitData();
}

void ProfileInfoFragment::commitData()
{
    fill(false);
}

// The date is stored even before the build, and the first fill then shows it. An empty text drops
// the card's date, and the next fill takes the profile's again.
void ProfileInfoFragment::setSelectedDate(const QString& birthday)
{
    _birthday = birthday;
    fill(true);
}

void ProfileInfoFragment::fill(bool keepTypedName)
{
    if (!mBuilt)
        return;
    setTitleText(LocaleManager::getTranslate(QStringLiteral("fragment_profile_info_title")));
    mLogout->setLabel(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_PROFILE_INFO_PANEL_BUTTON_LOGOUT")));
    mName->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_NAME")));
    mPhone->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_PHONE")));
    mDate->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_DATE")));
    mCode->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("fragment_profile_info_panel_input_prompt_code")));

    const ClientModel& held = User::client();
    // The name is the only field open to typing, so it is the only one that needs sparing; the
    // phone and the code are rewritten on every fill.
    if (!keepTypedName)
        mName->setText(held.name);
    mPhone->setText(held.phone);
    // The profile's birthday is taken only while the card has none, so a later fill does not
    // overwrite a chosen date.
    if (_birthday.isEmpty())
        _birthday = held.birthday;
    mDate->setText(common::DateTime::getDateStringFromTimeStamp(_birthday));
    mCode->setText(held.id);
    // Comes last, so that the fields already hold the new values when the event goes out. The fill
    // at the end of initialize() sends it too.
    send(Operations::UPDATE);
}

ClientModel ProfileInfoFragment::data() const
{
    if (!mBuilt)
        return {};
    ClientModel record(
        QJsonObject{{"name", mName->text()}, {"phone", mPhone->text()}, {"birthday", _birthday}});
    // The JSON above has no key for the points, so they are set here instead of being left to the
    // constructor.
    record.loyalties = 0;
    return record;
}

void ProfileInfoFragment::send(const QString& operation)
{
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{QStringLiteral("operation"), operation}});
}

} // namespace app

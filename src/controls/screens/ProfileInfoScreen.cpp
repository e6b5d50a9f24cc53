/*
 * Keeps the Save button in step with the edits in the contact card. An edit reaches
 * updateButtonState() through the card's events or the birthday pop-up's answer, and that method
 * compares the card with User::client() to fold or unfold the button's row. A refill ends with the
 * same comparison, so the state is derived anew each time and no flag for unsaved edits is kept.
 */
#include "controls/screens/ProfileInfoScreen.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/DateTime.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/VerticalFold.h"
#include "controls/fragments/ProfileInfoFragment.h"
#include "controls/fragments/ProfileRankFragment.h"
#include "controls/popups/PopupFactories.h"
#include "data/User.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ScrollContainer.h"
#include "theme/AppTheme.h"
#include "utils/ApiRequests.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

namespace {
constexpr qreal EDGE = 16;
} // namespace

ProfileInfoScreen::ProfileInfoScreen() : ProfileTabPage(Screens::PROFILE_INFO) {}

void ProfileInfoScreen::initialize()
{
    mPage = new platform::ScrollContainer;
    mPage->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mPage->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    mPage->setLayout(
        common::VerticalLayoutBuilder().setHorizontalAlign(platform::HorizontalAlign::Justify).build());
    addChild(mPage);

    mCard = new ProfileInfoFragment;
    mCard->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { updateButtonState(); });
    mCard->addEventListener(common::CustomEvent::EVENT, this,
                            [this](platform::Event& event) { card_eventHandler(event.data().toMap()); });
    mPage->addChild(mCard);

    // The button keeps to the card's right edge.
    mSaveRow = new platform::LayoutGroup;
    mSaveRow->setLayout(common::HorizontalLayoutBuilder()
                            .setHorizontalAlign(platform::HorizontalAlign::Right)
                            .setHorizontalPadding(EDGE)
                            .build());
    mSave = new platform::Button;
    mSave->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mSave->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { save(); });
    mSaveRow->addChild(mSave);
    // The row starts folded, ahead of the first comparison in commitData(), so the button appears
    // only once a difference is found.
    VerticalFold::fold(mSaveRow);
    mPage->addChild(mSaveRow);

    mRank = new ProfileRankFragment;
    mPage->addChild(mRank);

    // The tab must be marked built first, because commitData() returns at once on an unbuilt tab
    // and the card would stay unfilled.
    setBuilt();
    commitData();
}

void ProfileInfoScreen::draw()
{
    mPage->setSize(width(), height());
}

bool ProfileInfoScreen::isSaveShown() const
{
    // mSaveRow is null until initialize() has run, and the answer is then false. A row that is
    // folding still counts as shown until its scale reaches 0.
    return mSaveRow && mSaveRow->isVisible() && mSaveRow->scaleY() > 0;
}

void ProfileInfoScreen::commitData()
{
    if (!isBuilt())
        return;
    // The card is filled before updateButtonState() runs, since that comparison reads the name and
    // birthday back from it.
    mCard->commitData();
    mRank->setData(User::client().rank);
    mSave->setLabel(common::LocaleManager::getTranslate(QStringLiteral("SCREEN_PROFILE_INFO_BUTTON_SAVE")));
    updateButtonState();
}

void ProfileInfoScreen::updateButtonState()
{
    if (!isBuilt())
        return;
    const ClientModel& held = User::client();
    // With "Ann" held, typing "Anna" unfolds the row, and deleting the last letter folds it again
    // unless the birthday differs. Birthdays are compared as text, so birthdayString() has to
    // write a date in the same form as the held one.
    const bool wanted = mCard->data().name != held.name || mCard->birthdayString() != held.birthday;
    VerticalFold::apply(mSaveRow, !wanted, this);
}

// A logout goes on to the tab container with its data unchanged; an operation not named here is
// dropped.
void ProfileInfoScreen::card_eventHandler(const QVariantMap& data)
{
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if (operation == Operations::UPDATE)
        updateButtonState();
    else if (operation == Operations::BIRTHDAY)
        openBirthday();
    else if (operation == Operations::LOGOUT)
        sendOperation(data);
}

void ProfileInfoScreen::openBirthday()
{
    platform::DisplayObject* picker = PopupFactories::open(Screens::POPUP_BIRTHDAY, QVariantMap());
    if (!picker)
        return;
    picker->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        const QVariantMap answer = event.data().toMap();
        // A missing day gives an invalid QDateTime. The card then keeps its date, as it does for
        // an answer other than APPLY.
        const QDateTime day = answer.value(QStringLiteral("day")).toDateTime();
        if (answer.value(QStringLiteral("operation")).toString() == Operations::APPLY && day.isValid())
            mCard->setSelectedDate(common::DateTime::getTimestamp(day));
        updateButtonState();
    });
}

void ProfileInfoScreen::save()
{
    // The held profile stays until the server's answer replaces it.
    ApiRequests::saveProfile(mCard->data());
}

} // namespace app

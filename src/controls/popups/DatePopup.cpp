/*
 * Lets the guest pick a pick-up time on wheels and reports it on OK if it is acceptable at that
 * moment. The constructor settles the start time, initialize() gives it to the wheels, and
 * buttonTriggered() reads the wheels back and tests them with accepts(). The lower limit follows
 * the clock, so it is worked out anew at each check.
 */
#include "controls/popups/DatePopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/TimeSpinner.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/ButtonGroup.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

namespace {

constexpr qint64 MINUTE_MS = 60000;

QDateTime earliest()
{
    // The offset is in milliseconds: 1800000 puts the limit half an hour after now.
    return App::currentTime().addMSecs(qint64(Constants::selfDeliveryOrderTimeOffset()));
}

} // namespace

DatePopup::DatePopup(const QDateTime& start) : DialogPopup(Screens::POPUP_DATE)
{
    const bool early = Constants::selfDeliveryOrderTimeOffset() > 0 && start < earliest();
    // At 12:00 with a lead of 30 minutes, a start of 12:10 becomes 12:31, and one of 13:00 becomes
    // 13:01. The extra minute keeps a start taken from earliest() from falling behind the limit as
    // soon as the clock moves on. Without a positive lead an early start is not raised.
    mStart = (early ? earliest() : start).addMSecs(MINUTE_MS);
    setWidth(dialogWidth());
    openDialog();
}

bool DatePopup::isWorkingTime(const QDateTime& time)
{
    const QString point = common::Loose::toText(User::orderPoint().value(QStringLiteral("id")));
    return time.isValid() && Place::isWorkingAt(point, time);
}

bool DatePopup::accepts(const QDateTime& time)
{
    // The limit itself is accepted. If 12:31 was on offer at 12:00 with a lead of 30 minutes, OK
    // at 12:05 refuses it, as the limit is then 12:35.
    return isWorkingTime(time) && time >= earliest();
}

void DatePopup::initialize()
{
    buildCard();

    mSpinner = new TimeSpinner(width() - 2 * EDGE);
    mSpinner->setLayoutData(AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());
    mSpinner->setData(mStart);
    addChild(mSpinner);

    mButtons = addButtons(mSpinner, EDGE);
    mButtons->setDataProvider(
        {QVariantMap{{"label", LocaleManager::getTranslate(QStringLiteral("POPUP_DATE_BUTTON_DESTROY"))},
                     {"operation", Operations::DESTROY}},
         QVariantMap{{"label", LocaleManager::getTranslate(QStringLiteral("POPUP_DATE_BUTTON_OK"))},
                     {"operation", Operations::APPLY}}});
    mButtons->addEventListener(platform::Event::TRIGGERED, this, &DatePopup::buttonTriggered);

    setBuilt();
}

QVariantMap DatePopup::reportFields() const
{
    return mChosen.isValid() ? QVariantMap{{QStringLiteral("item"), mChosen}} : QVariantMap();
}

void DatePopup::buttonTriggered(platform::Event& event)
{
    if (isClosing())
        return;
    if (event.data().toMap().value(QStringLiteral("operation")).toString() == Operations::APPLY) {
        // The time the wheels show, never a time reported earlier: that is what the guest saw.
        const QDateTime shown = mSpinner->selectedDate();
        if (!accepts(shown)) {
            new common::Toast(QStringLiteral("TOAST_DATE_POPUP_ERROR_DATE"));
            // Leaves before hide(), so the wheels stay open for another choice.
            return;
        }
        mChosen = shown;
        report(Operations::APPLY);
        // Emptied before hide(), so that the close report carries no item.
        mChosen = QDateTime();
    }
    hide();
}

} // namespace app

/*
 * Shows the order's time in a field that can't be typed in and lets the guest change it in a
 * popup. The time itself is kept in User: an accepted popup writes it there, and showTime() reads
 * it back in the form that fits the field. Both commitData() and draw() call showTime(), the first
 * for a new value and the second for a new width.
 */
#include "controls/fragments/OrderTimeFragment.h"

#include "common/controls/Input.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/DatePopup.h"
#include "data/App.h"
#include "data/User.h"
#include "theme/Assets.h"
#include "values/Operations.h"

namespace app {

using common::LocaleManager;

OrderTimeFragment::OrderTimeFragment() : OrderPanelFragment(Assets::orderTimeTexture) {}

void OrderTimeFragment::build()
{
    mInput = new common::Input;
    mInput->setIsEditable(false);
    mInput->setIsSelectable(true);
    mInput->addEventListener(platform::Event::TRIGGERED, this,
                             [this](platform::Event&) { input_triggeredHandler(); });
    column()->addChild(mInput);
}

void OrderTimeFragment::commitData()
{
    if (!isBuilt())
        return;
    setTitleText(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_TIME_PANEL_TITLE")));
    // Must come before the prompt, which depends on whether the field was left empty.
    showTime();
    mInput->setPrompt(mInput->text().isEmpty() ? LocaleManager::getTranslate(QStringLiteral(
                                                     "FRAGMENT_ORDER_TIME_PANEL_INPUT_PROMPT_TIME"))
                                               : QString());
}

void OrderTimeFragment::draw()
{
    OrderPanelFragment::draw();
    // The field's width is known once laid out.
    if (mInput)
        showTime();
}

void OrderTimeFragment::showTime()
{
    const QDateTime& time = User::orderTime();
    // An order without a time has an invalid QDateTime, which clears the field and so lets
    // commitData() show the prompt.
    if (!time.isValid()) {
        mInput->setText(QString());
        return;
    }
    const QString full = common::DateTime::getDateStringWithFormat(time);
    // The long form is used if the field can show it whole, else the short one. Since this depends
    // on the width, the same time may change its form on a later draw.
    mInput->setText(mInput->showsWhole(full) ? full : common::DateTime::getShortDateStringWithFormat(time));
}

void OrderTimeFragment::isError(bool value)
{
    if (mInput)
        mInput->setIsError(value);
}

QString OrderTimeFragment::text() const
{
    // This is the text as shown, long or short, so it suits a test for emptiness better than
    // reading the time back; before the build it is empty.
    return mInput ? mInput->text() : QStringLiteral("");
}

void OrderTimeFragment::input_triggeredHandler()
{
    // A pick-up point has to be chosen first; without one the tap ends in a toast and no popup
    // opens.
    if (common::Loose::toText(User::orderPoint().value(QStringLiteral("id"))).isEmpty()) {
        new common::Toast(QStringLiteral("TOAST_ORDER_POINT_IS_REQUIRED"));
        focusOutSoon(mInput);
        return;
    }
    // A copy: the order's time changes only when the guest accepts one.
    const QDateTime& chosen = User::orderTime();
    // The popup starts from the order's time, or from the current time if none is set yet.
    auto* popup = new DatePopup(chosen.isValid() ? chosen : App::currentTime());
    popup->addEventListener(common::CustomEvent::EVENT, this,
                            [this](platform::Event& event) { popup_eventHandler(event.data().toMap()); });
}

void OrderTimeFragment::popup_eventHandler(const QVariantMap& data)
{
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if (operation == Operations::APPLY) {
        // Stored before the refill, because commitData() reads the time from User. An item that
        // holds no date gives an invalid time, which shows as an empty field.
        User::setOrderTime(data.value(QStringLiteral("item")).toDateTime());
        commitData();
    } else if (operation == Operations::DESTROY) {
        // Closing the popup leaves the order's time alone and just takes the keyboard from the
        // field.
        focusOutSoon(mInput);
    }
}

} // namespace app

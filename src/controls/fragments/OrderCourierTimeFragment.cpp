/*
 * Lets the guest pick delivery as soon as possible or at a set time, and unfolds the time wheels
 * for the latter. build() makes the radios and the folded wheels; commitData() then fills the
 * texts, sets the start time and matches the wheels to the option. The wheels report a turn
 * through CHANGE into _selectedTime, which selectedTime() hands out after checking it against the
 * working hours.
 */
#include "controls/fragments/OrderCourierTimeFragment.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CourierTimeSpinner.h"
#include "data/App.h"
#include "data/Place.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/ToggleGroup.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Constants.h"

namespace app {

using common::LocaleManager;

namespace {

constexpr qint64 MINUTE_MS = 60000;

platform::Check* radio(platform::ToggleGroup* group)
{
    auto* check = new platform::Check;
    check->setStyleName(AppTheme::STYLE_CHECK_AS_RADIO);
    group->addItem(check);
    return check;
}

} // namespace

OrderCourierTimeFragment::OrderCourierTimeFragment() : OrderPanelFragment(Assets::orderTimeTexture)
{
    showIf(this, false);
}

void OrderCourierTimeFragment::build()
{
    mOptions = new platform::ToggleGroup(this);
    // The order of creation gives each radio its index in the group, so this one must come first
    // to match ASAP (0) and the next one SET_TIME (1).
    mAsap = radio(mOptions);
    mSetTime = radio(mOptions);
    column()->addChild(mAsap);
    column()->addChild(mSetTime);
    // Selected before the listener is attached, because applyOption() uses mSpinner, which is
    // still null here.
    mOptions->setSelectedIndex(ASAP);
    mOptions->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { applyOption(); });

    mSpinner = new CourierTimeSpinner(columnWidth());
    mSpinner->addEventListener(platform::Event::CHANGE, this,
                               [this](platform::Event& event) { _selectedTime = event.data().toDateTime(); });
    // Folded until the guest asks for a time.
    mSpinner->setScaleY(0);
    showIf(mSpinner, false);
    column()->addChild(mSpinner);
}

void OrderCourierTimeFragment::commitData()
{
    // Leaving here keeps the panel as it was, which is hidden since the constructor if no fill has
    // gone through yet.
    if (!isBuilt() || !Place::isEnabledOrderTime())
        return;
    showIf(this, true);
    setTitleText(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_COURIER_TIME_TITLE")));
    mAsap->setLabel(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_COURIER_TIME_RADIO_ASAP")));
    mSetTime->setLabel(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_COURIER_TIME_RADIO_SET_TIME")));
    // Every fill starts the time over, so a time the guest turned to before is replaced.
    setStartTime();
    applyOption();
}

void OrderCourierTimeFragment::setStartTime(const std::optional<QDateTime>& time)
{
    // The sum is in milliseconds: an offset of 1800000 gives 1800000 + 60000, so 31 minutes from
    // now.
    _selectedTime = time.value_or(
        App::currentTime().addMSecs(qint64(Constants::courierDeliveryOrderTimeOffset()) + MINUTE_MS));
    if (mSpinner)
        mSpinner->setData(_selectedTime);
}

std::optional<QDateTime> OrderCourierTimeFragment::selectedTime() const
{
    if (!Place::isPlaceWorkingAt(_selectedTime))
        return std::nullopt;
    return _selectedTime;
}

int OrderCourierTimeFragment::selectedTimeType() const
{
    return mOptions ? mOptions->selectedIndex() : ASAP;
}

void OrderCourierTimeFragment::reset()
{
    if (mSpinner)
        mSpinner->commitData();
}

platform::Check* OrderCourierTimeFragment::optionCheck(int index) const
{
    return index == ASAP ? mAsap : index == SET_TIME ? mSetTime : nullptr;
}

void OrderCourierTimeFragment::applyOption()
{
    if (selectedTimeType() == SET_TIME) {
        showIf(mSpinner, true);
        platform::Tween::to(mSpinner, FOLD_SECONDS, {{"scaleY", 1}});
    } else if (mSpinner->isVisible()) {
        // Wheels that are already hidden need no folding, as on the first fill with ASAP. Visible
        // ones give up their room when the tween ends, so that the fold can be seen.
        platform::Tween::to(mSpinner, FOLD_SECONDS, {{"scaleY", 0}},
                            {.onComplete = [this] { showIf(mSpinner, false); }});
    }
}

} // namespace app

/*
 * Builds the price, the stepper and the apply button as children and lays them out from the right
 * edge inwards. The owner fills the parts through the getters; draw takes the footer's width as
 * given and works out the height from the parts' measured sizes.
 */
#include "controls/components/ModifiersPopupFooter.h"

#include "common/controls/ClStepper.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

namespace app {

ModifiersPopupFooter::ModifiersPopupFooter()
    : mPrice(new platform::Label), mStepper(new common::ClStepper), mApply(new platform::Button)
{
    mPrice->setStyleName(AppTheme::STYLE_LABEL_TITLE_BOLD);
    addChild(mPrice);
    mStepper->setHeight(AppTheme::HEIGHT_STEPPER);
    addChild(mStepper);
    mApply->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    addChild(mApply);
}

void ModifiersPopupFooter::draw()
{
    for (platform::Control* part :
         {static_cast<platform::Control*>(mPrice), static_cast<platform::Control*>(mStepper),
          static_cast<platform::Control*>(mApply)})
        part->validate();
    // In a footer 320 wide, a stepper of 120 and a button of 100 make controls 228, so the price
    // has 320 - 16 - 228 - 8 = 68; at 69 it takes its own row.
    const qreal controls = mStepper->width() + GAP + mApply->width();
    // The quiet minus keeps its icon off the price by its own margin.
    const bool ownRow = EDGE + mPrice->width() + controls + GAP > width();
    const qreal priceRow = ownRow ? GAP + mPrice->height() : 0;
    saveMeasurements(width(), priceRow + HEIGHT);

    const auto middle = [priceRow](const platform::DisplayObject* part) {
        return priceRow + (HEIGHT - part->height()) / 2;
    };
    mApply->setPos(width() - GAP - mApply->width(), middle(mApply));
    mStepper->setPos(mApply->x() - GAP - mStepper->width(), middle(mStepper));
    mPrice->setPos(EDGE, ownRow ? GAP : middle(mPrice));
}

} // namespace app

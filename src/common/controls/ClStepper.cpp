/*
 * Lays out a minus button, a number and a plus button in a row and keeps the amount behind them.
 * Values and height can be set before the build, because initialize() ends by applying what was
 * stored. After that a tap goes to button_triggeredHandler(), which changes the amount, refreshes
 * the label and then sends CHANGE.
 */
#include "common/controls/ClStepper.h"

#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/HorizontalLayout.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"

namespace common {

using namespace platform;

Texture& ClStepper::minusTexture()
{
    // One texture for the whole program, made on the first call and returned by reference so that
    // it can be assigned from outside. initialize() reads it, so the icon has to be set before a
    // stepper is built.
    static Texture texture;
    return texture;
}

Texture& ClStepper::plusTexture()
{
    static Texture texture;
    return texture;
}

ClStepper::ClStepper() = default;

void ClStepper::setAmount(int amount)
{
    _amount = amount;
    if (_isBuilt)
        commitData();
}

void ClStepper::setHeight(qreal height)
{
    LayoutGroup::setHeight(height);
    // Has no effect before the build; initialize() makes the same call again once the buttons
    // exist.
    applyHeightToButtons();
}

void ClStepper::applyHeightToButtons()
{
    const qreal height = explicitHeight();
    // Written as !(height > 0) rather than height <= 0 so that NaN is turned away too. Checking
    // the left button is enough, since initialize() makes both together.
    if (!mLeftButton || !(height > 0))
        return;
    mLeftButton->setHeight(height);
    mRightButton->setHeight(height);
}

void ClStepper::initialize()
{
    auto layout = std::make_shared<HorizontalLayout>();
    layout->setVerticalAlign(VerticalAlign::Middle);
    setLayout(layout);

    mText = new Label;
    mText->setMaxWidth(LABEL_MAX_WIDTH);
    mText->setPaddingLeft(LABEL_PADDING);
    mText->setPaddingRight(LABEL_PADDING);
    mText->setStyleName(STYLE_LABEL_STEPPER);

    const auto makeButton = [this](const Texture& icon) {
        auto* button = new Button;
        button->setDefaultIcon(new Image(icon));
        button->setStyleName(STYLE_BUTTON_STEPPER);
        // Both buttons share what the label leaves of the stepper's width.
        button->setLayoutData(std::make_shared<LinearLayoutData>(100));
        button->addEventListener(Event::TRIGGERED, this,
                                 [this, button](Event&) { button_triggeredHandler(button); });
        return button;
    };
    mLeftButton = makeButton(minusTexture());
    mRightButton = makeButton(plusTexture());

    addChild(mLeftButton);
    addChild(mText);
    addChild(mRightButton);
    // Set before commitData(), which does nothing while the flag is false.
    _isBuilt = true;
    commitData();
    applyHeightToButtons();
}

void ClStepper::commitData()
{
    if (_isBuilt)
        mText->setText(QString::number(_amount));
}

// A step that would pass a bound is dropped, not shortened: with amount 9, step 2 and maximum 10,
// plus leaves 9. Both bounds start at 0, so from amount 0 neither button changes anything until a
// bound is widened.
void ClStepper::button_triggeredHandler(Button* button)
{
    if (button == mLeftButton && _amount - _step >= _minAmount)
        _amount -= _step;
    else if (button == mRightButton && _amount + _step <= _maxAmount)
        _amount += _step;
    // The label is refreshed first, so a CHANGE listener finds the amount and its text in
    // agreement.
    commitData();
    dispatchEventWith(Event::CHANGE);
}

} // namespace common

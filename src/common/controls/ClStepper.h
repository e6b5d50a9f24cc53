#pragma once

#include "platform/engine/Texture.h"
#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Button;
class Label;
} // namespace platform

namespace common {

// The minus, amount and plus control for a quantity. A tap on minus takes a step off the
// amount unless that passes the minimum, a tap on plus adds one unless that passes the
// maximum; every tap sends CHANGE, also one that changed nothing. An amount set by code is
// shown as it is, within the bounds or not, and tells nothing.
class ClStepper : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static inline const QString STYLE_BUTTON_STEPPER = QStringLiteral("style-button-stepper");
    static inline const QString STYLE_LABEL_STEPPER = QStringLiteral("style-label-stepper");
    static constexpr qreal LABEL_MAX_WIDTH = 40;
    static constexpr qreal LABEL_PADDING = 4;

    // The button icons; the theme sets them.
    static platform::Texture& minusTexture();
    static platform::Texture& plusTexture();

    ClStepper();

    int amount() const { return _amount; }
    void setAmount(int amount);
    void setMinAmount(int amount) { _minAmount = amount; }
    void setMaxAmount(int amount) { _maxAmount = amount; }
    int step() const { return _step; }
    void setStep(int step) { _step = step; }
    // Also the buttons' height, once they exist.
    void setHeight(qreal height) override;

    platform::Button* leftButton() const { return mLeftButton; }
    platform::Button* rightButton() const { return mRightButton; }
    platform::Label* amountLabel() const { return mText; }

protected:
    void initialize() override;
    void commitData();

private:
    void button_triggeredHandler(platform::Button* button);
    void applyHeightToButtons();

    platform::Button* mLeftButton = nullptr;
    platform::Label* mText = nullptr;
    platform::Button* mRightButton = nullptr;
    int _amount = 0;
    int _minAmount = 0;
    int _maxAmount = 0;
    int _step = 1;
    bool _isBuilt = false;
};

} // namespace common

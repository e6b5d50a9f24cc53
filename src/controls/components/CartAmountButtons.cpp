/*
 * Creates a stepper's three controls inside a foreign parent and passes each press on as an
 * operation name. It keeps no amount of its own: a press changes nothing here, and the owner calls
 * show() with the new amount. Where placeRightOf() does the placing, it belongs after show(),
 * since the amount's text decides its width.
 */
#include "controls/components/CartAmountButtons.h"

#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Restyle.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Operations.h"

namespace app {

using platform::Button;
using platform::Event;

namespace {

Button* iconButton(const platform::Texture& icon)
{
    auto* button = new Button;
    button->setHasLabelTextRenderer(false);
    button->setDefaultIcon(new platform::Image(icon));
    return button;
}

} // namespace

CartAmountButtons::CartAmountButtons(platform::DisplayObject* parent,
                                     std::function<void(const QString& operation)> report)
    : mMinus(iconButton(Assets::minusTexture)), mAmount(new platform::Label),
      mPlus(iconButton(Assets::plusTexture))
{
    mMinus->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY_QUIET);
    // Each handler holds its own copy of the report function, so it does not depend on this object
    // or on the constructor's argument.
    mMinus->addEventListener(Event::TRIGGERED, parent, [report](Event&) { report(Operations::REMOVE); });
    parent->addChild(mMinus);
    mAmount->setStyleName(AppTheme::STYLE_LABEL_STEPPER);
    mAmount->setPaddings(QMarginsF(4, 0, 4, 2));
    parent->addChild(mAmount);
    mPlus->addEventListener(Event::TRIGGERED, parent, [report](Event&) { report(Operations::ADD); });
    parent->addChild(mPlus);
    // Starts in the state of an empty cart, with plus alone visible and filled.
    show(0);
}

void CartAmountButtons::show(int amount)
{
    mMinus->setVisible(amount > 0);
    mMinus->setIncludeInLayout(amount > 0);
    mAmount->setVisible(amount > 0);
    mAmount->setText(QString::number(amount));
    platform::restyle(mPlus, amount > 0 ? AppTheme::STYLE_BUTTON_PRIMARY_QUIET
                                        : AppTheme::STYLE_BUTTON_CALL_TO_ACTION_PRIMARY);
}

// Works from right to left, as each control's place depends on the width of the one after it. The
// amount and minus are validated before their widths are read, because a new text or style may not
// have been measured yet: going from 9 to 10 widens the label and moves minus left.
void CartAmountButtons::placeRightOf(qreal right, qreal middle)
{
    mPlus->setSize(SIZE, SIZE);
    mPlus->setPos(right - SIZE, middle - SIZE / 2);
    mAmount->validate();
    mAmount->setPos(mPlus->x() - mAmount->width(), middle - mAmount->height() / 2);
    mMinus->setHeight(SIZE);
    mMinus->validate();
    mMinus->setPos(mAmount->x() - mMinus->width(), middle - SIZE / 2);
}

} // namespace app

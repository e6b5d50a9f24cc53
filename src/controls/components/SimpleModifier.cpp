/*
 * Keeps an option's chosen state and amount in step across its check, stepper, price and record.
 * The record stays the caller's and is written in place, so it must live as long as the row uses
 * it. Taps on the check or the text arrive in checkToggled, which goes through setSelected to
 * choose or unchoose; changes of the stepper arrive in stepperTapped. The row's own CHANGE goes
 * out after the record is updated. draw reads the flags and the parts' visibility to lay out the
 * row.
 */
#include "controls/components/SimpleModifier.h"

#include "common/controls/ClStepper.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/MenuPicture.h"
#include "data/Place.h"
#include "models/MenuTileItem.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Operations.h"

#include <algorithm>

namespace app {

using platform::Event;

namespace {
constexpr qreal SIDE = 16;
constexpr qreal GAP = 8;
constexpr qreal VERTICAL_PADDING = 8;
constexpr qreal MIN_HEIGHT = 56;
constexpr qreal REQUIRED_TINT_ALPHA = 0.1;
} // namespace

SimpleModifier::SimpleModifier()
    : mTint(Assets::getQuad(AppTheme::color(ColorName::primary), REQUIRED_TINT_ALPHA)),
      mCheck(new platform::Check), mPicture(new MenuPicture), mName(new platform::Label),
      mPrice(new platform::Label)
{
    mTint->setVisible(false);
    addChild(mTint);
    mCheck->addEventListener(Event::CHANGE, this, [this](Event&) { checkToggled(); });
    addChild(mCheck);
    // The rows are few and not in a scrolling list: no texture queue.
    mPicture->setTextureQueueDuration(0);
    mPicture->setSize(PICTURE_SIZE, PICTURE_SIZE);
    addChild(mPicture);
    mName->setStyleName(AppTheme::STYLE_LABEL_REGULAR_BOLD);
    mName->setWordWrap(true);
    addChild(mName);
    mPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    addChild(mPrice);
    auto* tap = new platform::TapRecognizer(this);
    tap->setZone([this](const QPointF& local) { return inTextArea(local); });
    // Flipping the check raises its CHANGE, so a tap on the text takes the same path through
    // checkToggled as a tap on the check.
    addEventListener(Event::TRIGGERED, this, [this](Event&) { mCheck->setSelected(!mCheck->isSelected()); });
}

void SimpleModifier::setData(ModifierOption* record)
{
    mData = record;
    if (!record)
        return;
    // If 0 stayed, the first choice would meet amount >= maxAmount in choose and turn the plus
    // off.
    if (record->maxAmount == 0)
        record->maxAmount = ModifierOption::NO_LIMIT;
    mEnabledPlus = true;
    showUnchosen();
    mName->setText(common::LocaleManager::getTranslate(record->name));
    // A stepper made for an earlier record needs the new limits; one not made yet gets them in
    // showStepper.
    if (mStepper) {
        mStepper->setMinAmount(record->minAmount);
        mStepper->setMaxAmount(record->maxAmount);
        mStepper->setAmount(0);
    }
    mTint->setVisible(record->isRequired);
    const common::ImageModel picture = Place::getImageData(Place::getProductById(record->id).preview);
    mPicture->setVisible(!picture.source.isEmpty());
    mPicture->setPicture(picture);
    refreshPrice();
}

// Needs a record set before. It sends no CHANGE itself, so code that chooses or clears the row
// through it is not told by an event.
void SimpleModifier::setSelected(bool selected)
{
    if (selected)
        choose();
    else
        unchoose();
    refreshPrice();
}

void SimpleModifier::choose()
{
    // A plus that is turned off also bars an unchosen option from being chosen, and its check is
    // emptied again.
    if (!mSelected && !mEnabledPlus) {
        mCheck->setSelectedQuietly(false);
        return;
    }
    mSelected = true;
    mCheck->setSelectedQuietly(true);
    showStepper();
    setIsEnabledPlus(true);
    // A minimum of 2 starts the option at 2, whatever the record held; without a minimum, 0
    // becomes 1 and another amount stays. If the maximum is 2 as well, the plus goes off at once.
    ModifierOption& record = *mData;
    if (record.minAmount > 0)
        record.amount = record.minAmount;
    else if (record.amount == 0)
        record.amount = 1;
    mStepper->setAmount(record.amount);
    // The stepper keeps the minimum anyway; such an option leaves only through its check.
    setIsEnabledMinus(record.minAmount <= 0);
    if (record.amount >= record.maxAmount)
        setIsEnabledPlus(false);
    invalidate(Invalidation::Layout);
}

void SimpleModifier::unchoose()
{
    mCheck->setSelectedQuietly(false);
    if (!mSelected && !mEnabledPlus)
        return;
    showUnchosen();
}

void SimpleModifier::showUnchosen()
{
    mSelected = false;
    mData->amount = 0;
    mCheck->setSelectedQuietly(false);
    if (mStepper)
        mStepper->setVisible(false);
    invalidate(Invalidation::Layout);
}

void SimpleModifier::showStepper()
{
    // Made on the first choice: most options of a long list are never chosen.
    if (!mStepper) {
        mStepper = new common::ClStepper;
        mStepper->setHeight(AppTheme::HEIGHT_STEPPER);
        mStepper->setMinAmount(mData->minAmount);
        mStepper->setMaxAmount(mData->maxAmount);
        mStepper->addEventListener(Event::CHANGE, this, [this](Event&) { stepperTapped(); });
        addChild(mStepper);
    }
    mStepper->setVisible(true);
}

void SimpleModifier::setIsEnabledPlus(bool enabled)
{
    mEnabledPlus = enabled;
    invalidate(Invalidation::State);
}

void SimpleModifier::setIsEnabledMinus(bool enabled)
{
    mEnabledMinus = enabled;
    invalidate(Invalidation::State);
}

// A required option with a minimum of 3 lacks 3 while unchosen and 0 once choose has set the
// minimum. An optional one lacks nothing, whatever its minimum.
int SimpleModifier::isNotEnough() const
{
    if (!mData || !mData->isRequired)
        return 0;
    return std::max(0, mData->minAmount - mData->amount);
}

QString SimpleModifier::nameKey() const
{
    return mData ? mData->name : QString();
}

void SimpleModifier::checkToggled()
{
    if (!mData)
        return;
    // Read before the check can be put back, so that the report carries what the tap asked for.
    const bool set = mCheck->isSelected();
    if (set && !mSelected && !mEnabledPlus)
        mCheck->setSelectedQuietly(false);
    setSelected(mCheck->isSelected());
    if (!mEnabledPlus && !mCheck->isSelected())
        setIsEnabledPlus(true);
    report(set ? Operations::SET : Operations::CLEAR);
}

void SimpleModifier::stepperTapped()
{
    if (!mData)
        return;
    const int shown = mStepper->amount();
    if (shown == 0)
        unchoose();
    // With the plus off, a higher amount is refused: if the record holds 2 and the stepper shows
    // 3, the stepper returns to 2 and nothing is reported.
    if (!mEnabledPlus && shown > mData->amount) {
        mStepper->setAmount(mData->amount);
        return;
    }
    if (!mEnabledPlus && mData->amount < mData->maxAmount)
        setIsEnabledPlus(true);
    mData->amount = shown;
    refreshPrice();
    report(Operations::ADD);
}

void SimpleModifier::refreshPrice()
{
    const double unit = mData ? mData->unitPrice() : 0;
    mPrice->setVisible(unit != 0);
    if (unit == 0)
        return;
    const int amount = mData->amount;
    // A unit price of 30 shows as 30 while the option is unchosen and as +90 for an amount of 3.
    mPrice->setText(amount == 0 ? MenuTileItem::money(unit) : u'+' + MenuTileItem::money(unit * amount));
    invalidate(Invalidation::Layout);
}

void SimpleModifier::report(const QString& change)
{
    dispatchEventWith(Event::CHANGE, false, change);
}

bool SimpleModifier::inTextArea(const QPointF& local) const
{
    return mTextArea.contains(local);
}

void SimpleModifier::draw()
{
    const qreal width = explicitWidth();
    mCheck->validate();
    const bool stepperShown = mStepper && mStepper->isVisible();
    if (stepperShown)
        mStepper->validate();
    if (stepperShown && mStepper->leftButton()) {
        mStepper->leftButton()->setAlpha(mEnabledMinus ? 1 : DIMMED_ALPHA);
        mStepper->rightButton()->setAlpha(mEnabledPlus ? 1 : DIMMED_ALPHA);
    }
    // With a check 24 wide and no picture, the texts start at 16 + 24 + 8 = 48. In a row 320 wide
    // with a stepper of 120 they end at 320 - 16 - 120 - 8 = 176, so 128 is left for them.
    const qreal textLeft =
        (mPicture->isVisible() ? SIDE + mCheck->width() + GAP + PICTURE_SIZE : SIDE + mCheck->width()) + GAP;
    const qreal textRight = (stepperShown ? width - SIDE - mStepper->width() : width - SIDE) - GAP;
    const qreal textWidth = std::max<qreal>(0, textRight - textLeft);
    // The width has to be set before validating, since the wrapping decides the name's height and
    // with it the row's.
    mName->setWidth(textWidth);
    mName->validate();
    mPrice->validate();
    const qreal textHeight = mName->height() + (mPrice->isVisible() ? mPrice->height() : 0);
    const qreal height = std::max(
        {MIN_HEIGHT, textHeight + 2 * VERTICAL_PADDING, AppTheme::HEIGHT_STEPPER + 2 * VERTICAL_PADDING});
    const qreal middle = height / 2;
    mCheck->setPos(SIDE, middle - mCheck->height() / 2);
    mPicture->setPos(SIDE + mCheck->width() + GAP, middle - PICTURE_SIZE / 2);
    mName->setPos(textLeft, middle - textHeight / 2);
    mPrice->setPos(textLeft, mName->y() + mName->height());
    if (stepperShown)
        mStepper->setPos(width - SIDE - mStepper->width(), middle - mStepper->height() / 2);
    // The area spans the row's full height, so a tap above or below the words counts too. Until
    // the first draw it is empty and takes no tap.
    mTextArea = QRectF(textLeft, 0, textWidth, height);
    saveMeasurements(width, height);
    mTint->setSize(this->width(), this->height());
}

} // namespace app

#pragma once

#include "controls/components/ModifierRow.h"
#include "models/ModifierOption.h"

namespace common {
class ClStepper;
}

namespace platform {
class Check;
class Image;
class Label;
} // namespace platform

namespace app {

class MenuPicture;

// The row of one option: a check, the option's picture, name and price, and an amount
// stepper while the option is chosen. It keeps the amount in its record, changed in place,
// and keeps to the record's limits: chosen, the amount starts at the minimum (or 1), and
// it never passes the maximum. While increases are refused (the row reached its maximum,
// or its group is full) a plus tap is undone and an unchosen check springs back. Every act
// of the guest is reported by CHANGE with "set" or "CLEAR" (the check) or "add" (the
// stepper); choosing by code is not.
class SimpleModifier : public ModifierRow
{
    Q_OBJECT
public:
    static constexpr qreal PICTURE_SIZE = 40;
    static constexpr qreal DIMMED_ALPHA = 0.5;

    SimpleModifier();

    ModifierOption* data() const { return mData; }
    // A new record starts not chosen, at 0; a maximum of 0 becomes NO_LIMIT in it.
    void setData(ModifierOption* record);

    bool selected() const { return mSelected; }
    // Chooses or unchooses the option, as its group does; refused while the option is not
    // chosen and increases are refused.
    void setSelected(bool selected);
    bool isEnabledPlus() const { return mEnabledPlus; }
    void setIsEnabledPlus(bool enabled);

    int isNotEnough() const override;
    QString nameKey() const override;

    platform::Check* check() const { return mCheck; }
    platform::Label* nameLabel() const { return mName; }
    platform::Label* priceLabel() const { return mPrice; }
    // Null until the option is first chosen.
    common::ClStepper* stepper() const { return mStepper; }
    MenuPicture* picture() const { return mPicture; }

protected:
    void draw() override;

private:
    void choose();
    void unchoose();
    void showUnchosen();
    void showStepper();
    void setIsEnabledMinus(bool enabled);
    void checkToggled();
    void stepperTapped();
    void refreshPrice();
    void report(const QString& change);
    // Where a tap toggles the check: the name and price.
    bool inTextArea(const QPointF& local) const;

    ModifierOption* mData = nullptr;
    bool mSelected = false;
    bool mEnabledPlus = true;
    bool mEnabledMinus = true;
    platform::Image* mTint;
    platform::Check* mCheck;
    MenuPicture* mPicture;
    platform::Label* mName;
    platform::Label* mPrice;
    common::ClStepper* mStepper = nullptr;
    QRectF mTextArea;
};

} // namespace app

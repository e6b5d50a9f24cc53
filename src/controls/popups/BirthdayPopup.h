#pragma once

#include "controls/popups/DialogPopup.h"

#include <QDateTime>

namespace platform {
class ButtonGroup;
class DatePicker;
class Event;
class Label;
} // namespace platform

namespace app {

// The question for the guest's date of birth, modal: a title, a text, the date wheels (from
// 1 January 1900 to the day it opens, first on 1 January 1970), a comment, and Cancel and OK.
// OK starts to close and reports {operation "APPLY", screen "birthdayPopup", day: the picked
// day at local midnight}; every close then reports "DESTROY".
class BirthdayPopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;
    static inline const QDate EARLIEST{1900, 1, 1};
    static inline const QDate FIRST_SHOWN{1970, 1, 1};

    // What it is opened with is not used.
    explicit BirthdayPopup(const QVariant& argument = {});

    void commitData();

    platform::Label* titleLabel() const { return mTitle; }
    platform::DatePicker* picker() const { return mPicker; }
    platform::ButtonGroup* buttons() const { return mButtons; }

protected:
    void initialize() override;
    QVariantMap reportFields() const override;

private:
    void buttonTriggered(platform::Event& event);

    QDateTime mChosen;
    platform::Label* mTitle = nullptr;
    platform::Label* mText = nullptr;
    platform::DatePicker* mPicker = nullptr;
    platform::Label* mComment = nullptr;
    platform::ButtonGroup* mButtons = nullptr;
};

} // namespace app

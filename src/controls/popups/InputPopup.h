#pragma once

#include "controls/popups/DialogPopup.h"

namespace common {
class Input;
}
namespace platform {
class ButtonGroup;
class Event;
class Label;
} // namespace platform

namespace app {

// A question with one text field over Cancel and OK, modal, made from three translation keys
// (title, text, field prompt; a key without a translation shows as itself, an empty text key
// shows no text). OK with an empty field marks the field and keeps the pop-up; with any other
// text, blanks alone included, it reports {operation "APPLY", screen "inputPopup", input: the
// text as typed} and closes. A tap on the overlay does nothing; every close reports "DESTROY".
class InputPopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;

    InputPopup(const QString& titleKey, const QString& textKey, const QString& promptKey);

    void commitData();

    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* textLabel() const { return mText; }
    common::Input* input() const { return mInput; }
    platform::ButtonGroup* buttons() const { return mButtons; }

protected:
    void initialize() override;
    QVariantMap reportFields() const override;

private:
    void buttonTriggered(platform::Event& event);

    QString mTitleKey;
    QString mTextKey;
    QString mPromptKey;
    QString mApplied;
    platform::Label* mTitle = nullptr;
    platform::Label* mText = nullptr;
    common::Input* mInput = nullptr;
    platform::ButtonGroup* mButtons = nullptr;
};

} // namespace app

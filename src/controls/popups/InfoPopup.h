#pragma once

#include "controls/popups/DialogPopup.h"

#include <QJsonArray>

namespace platform {
class ButtonGroup;
class Event;
class Label;
class List;
} // namespace platform

namespace app {

// The modal list of messages: a title over a scrolling list of messages (each a heading and
// a text, InfoPopupRenderer) and a close button; when a message's id says that the guest must
// sign in, a sign-in button comes first. Reports with the screen id "infoPopup": "LOGIN" when
// the sign-in button is pressed, and "DESTROY" once after every close.
class InfoPopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;
    static constexpr qreal GAP = 16;
    // Of the stage's height, the most the list takes before it scrolls.
    static constexpr qreal MAX_LIST_SHARE = 0.75;

    // The title is shown as it is; items are {"title", "text", "id"}.
    InfoPopup(const QString& title, const QJsonArray& items);

    platform::Label* titleLabel() const { return mTitle; }
    platform::List* list() const { return mList; }
    platform::ButtonGroup* buttons() const { return mButtons; }

    // Fills the built pop-up from its data.
    void commitData();

protected:
    void initialize() override;

private:
    void buttonTriggered(platform::Event& event);
    bool asksToSignIn() const;

    QString mTitleText;
    QJsonArray mItems;
    platform::Label* mTitle = nullptr;
    platform::List* mList = nullptr;
    platform::ButtonGroup* mButtons = nullptr;
};

} // namespace app

#pragma once

#include "controls/screens/BaseScreen.h"

#include <QJsonArray>

namespace platform {
class Event;
class List;
} // namespace platform

namespace app {

// The choice of how the order is received: one large card per receiving type, three to the
// screen's height. With the choice at start the types are the holder's, in the order of their
// "index" (compared as text), on light grey; else the account's, over the app background. A tap
// on a card sends ("deliveryScreen", "APPLY", deliveryObject: the card's entry).
class DeliveryScreen : public BaseScreen
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;
    static constexpr int CARDS_IN_VIEW = 3;

    // No app-bar buttons: the screen is the start-up's choice and the only one on the stack.
    // The shell sets it when the start offers several types; nothing resets it in a run.
    static inline bool disableButtons = false;

    // The holder's list with every bare id replaced by the records of that id, ordered by index.
    static QJsonArray holderEntries();
    // The height of a card in a list of that height: three cards and their gaps fill it.
    static qreal cardHeight(qreal listHeight);

    DeliveryScreen();

    void commitData() override;
    platform::List* list() const { return mList; }

protected:
    void initialize() override;

private:
    void list_triggeredHandler(platform::Event& event);

    platform::List* mList = nullptr;
};

} // namespace app

#pragma once

#include "common/controls/popups/AlertPopup.h"

#include <QObject>

#include <functional>

namespace platform {
class Event;
}

namespace app {

// The alerts the main controller opens. Each one is heard by the controller's router, so the
// operation of its pressed button, or its closing, reaches the controller with the sender id
// "alertPopup".
class ShellAlerts : public QObject
{
    Q_OBJECT
public:
    using Listener = std::function<void(platform::Event& event)>;

    // The listener hears every alert; opened runs once each alert shows, so that a screen with
    // a native page over the display can step aside.
    explicit ShellAlerts(
        Listener listener, std::function<void()> opened = [] {});

    // Hears the alert, made by the caller (it shows itself), and gives it back.
    common::AlertPopup* createAlert(common::AlertPopup* alert);
    // An alert with the translations of the title key, the text key and the button labels, on
    // the plain quad, through createAlert.
    common::AlertPopup* open(const QString& titleKey, const QString& textKey,
                             const QList<common::AlertPopup::Button>& buttonKeys,
                             const common::RequestPtr& request = {});
    // The same with a title and a text shown as they are given (already translated, or the
    // server's own), and a picture in the title's place when one is given.
    common::AlertPopup* openTexts(const QString& title, const platform::Texture& picture, const QString& text,
                                  const QList<common::AlertPopup::Button>& buttonKeys,
                                  const common::RequestPtr& request = {});
    // The one-button alert most start-up failures show: "ALERT_BUTTON_DESTROY", reporting "DESTROY".
    common::AlertPopup* openDismissable(const QString& titleKey, const QString& textKey);
    // Hears a pop-up of the controller's that is not made through createAlert.
    void listen(platform::DisplayObject* popUp);

    // Closes every open alert whose title is the text.
    static void hideAlertsTitled(const QString& title);

private:
    Listener mListener;
    std::function<void()> mOpened;
};

} // namespace app

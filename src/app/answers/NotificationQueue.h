#pragma once

#include <QJsonObject>

namespace app {

class ScreenStack;
class ShellAlerts;

// Shows the server's notifications waiting in User::notifications one at a time: a message
// kind (full page 1, alert 4, news 16, order status 256) as an alert of its own title and
// text, points (1024) as the bonus pop-up; every other kind is dropped. While User's
// notification slot holds a pop-up nothing more is shown; whoever put the pop-up there empties
// it when the pop-up closes (release, for the queue's own).
class NotificationQueue
{
public:
    NotificationQueue(ScreenStack& screens, ShellAlerts& alerts);

    // Shows the oldest waiting notification when the slot is free.
    void showNotification();
    // The pop-up in the slot has closed: the next notification may show.
    void release();

private:
    // Opens the notification's pop-up and puts it into the slot; false for a kind that shows nothing.
    bool show(const QJsonObject& notification);

    ScreenStack& mScreens;
    ShellAlerts& mAlerts;
};

} // namespace app

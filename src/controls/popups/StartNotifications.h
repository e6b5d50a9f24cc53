#pragma once

#include "common/controls/popups/BasePopup.h"

#include <QJsonArray>

namespace platform {
class Button;
class Image;
} // namespace platform

namespace app {

// The holder's start notices, full-screen pictures shown one at a time, each with one button
// that moves to the next one or, on the last, closes the pop-up. Every press tells the server
// that the notice shown was seen. The back key cannot close it: the guest pages through every
// notice. It reports "DESTROY" ("startNotifications") once it has closed.
class StartNotifications : public common::BasePopup
{
    Q_OBJECT
public:
    // The kind of notice that the read reports name.
    static constexpr int NOTICE_TYPE = 2;

    // Shows the first notice at once; each one's picture is read from the picture cache.
    explicit StartNotifications(const QJsonArray& notices);

    int currentIndex() const { return mCurrentIndex; }
    platform::Button* button() const { return mButton; }

    void commitData();

protected:
    void initialize() override;
    void backKeyWhenTopLevel() override {}

private:
    void buttonTriggered();
    bool isLast() const { return mCurrentIndex >= mNotices.size() - 1; }

    QJsonArray mNotices;
    int mCurrentIndex = 0;
    platform::Image* mPicture = nullptr;
    platform::Button* mButton = nullptr;
};

} // namespace app

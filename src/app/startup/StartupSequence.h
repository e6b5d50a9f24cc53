#pragma once

#include "app/startup/ArchiveDownloads.h"
#include "models/OwnerInfoModel.h"

#include <QObject>

#include <functional>

namespace common {
class ThemeLoaderModel;
}
namespace platform {
class DisplayObject;
class Event;
} // namespace platform

namespace app {

class ContentStart;
class LiveTheme;
class ScreenStack;
class ShellAlerts;

// The road from the holder's accounts to the content: the delivery kind when it is chosen at
// start, the account (by itself or by the guest), the app version check, the account's menu
// data and theme downloaded when the cache is older, the start-notice pictures, the cached
// theme read in place of the live one, and then the content. It is re-entrant: whatever
// changes the delivery kind, the language or the account runs it again from updatePlaceInfo,
// and the content starts once the menu data, the theme and the start notices are all ready.
class StartupSequence : public QObject
{
    Q_OBJECT
public:
    using MadeUpEvent = std::function<void(const QVariantMap& data)>;

    // The cache receiver hears the picture cache's notices of the start-notice pictures; the
    // made-up events are the start-up's own operation events (the only delivery kind).
    StartupSequence(ScreenStack& screens, ShellAlerts& alerts, LiveTheme& theme, ContentStart& content,
                    platform::DisplayObject* cacheReceiver, MadeUpEvent madeUpEvent);

    void updatePlaceInfo();
    // Goes on once the menu data, the theme and the start notices are ready.
    void startInstance();
    void theme_eventHandler(const common::ThemeLoaderModel& model);
    void downloadManager_handler(platform::Event& event);
    void this_cacheHandler(platform::Event& event);

    ArchiveDownloads& downloads() { return mDownloads; }
    // Drops the request for the holder's objects while it is in flight.
    static void cancelHolderObjects();

    void setDataLoaded(bool loaded) { _dataLoaded = loaded; }
    // The account becomes the chosen one, with its cached menu data.
    void takeOwner(const OwnerInfoModel& owner);
    // The start notices have come, or cannot come: the start need not wait for them.
    void setNotificationsChecked() { _notificationsChecked = true; }
    // The delivery kind at start is asked again on the next run.
    void setDeliveryChecked(bool checked) { _deliveryChecked = checked; }

private:
    // Step 2: false when the delivery kind is being chosen and the run ends here.
    bool checkDeliveryAtStart();
    // Step 3: false when the guest must choose the account and the run ends here.
    bool chooseOwner();
    // Step 4.
    void setUpOwner();
    // The theme reader pointed at the chosen account's theme folder.
    void initThemeLoader();
    QString themeFolderId() const;
    // Asks for the next start-notice picture that is neither cached nor loading; true while one loads.
    bool loadNextNoticePicture();
    void dataSaved();
    void archiveUnusable();
    void forgetChosenOwner();

    ScreenStack& mScreens;
    ShellAlerts& mAlerts;
    LiveTheme& mTheme;
    ContentStart& mContent;
    platform::DisplayObject* mCacheReceiver;
    MadeUpEvent mMadeUpEvent;
    ArchiveDownloads mDownloads;

    bool _deliveryChecked = false;
    bool _dataLoaded = false;
    bool _themeLoaded = false;
    bool _notificationsChecked = false;
};

} // namespace app

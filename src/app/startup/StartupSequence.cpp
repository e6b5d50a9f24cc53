/*
 * Runs the start as a chain of gates. updatePlaceInfo goes through the delivery kind, the account
 * and its set-up, and a step that returns false ends the run until updatePlaceInfo is called
 * again. After set-up, control comes back through callbacks: saved downloads and finished notice
 * pictures lead to startInstance, which passes only when its three flags are set, and the theme
 * reader leads straight to the content. The chosen account lives in Place and must be there before
 * theme folders and downloads are worked out from it.
 */
#include "app/startup/StartupSequence.h"

#include "app/guest/OrderRoad.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "app/startup/ContentStart.h"
#include "app/startup/LiveTheme.h"
#include "app/startup/StartTrace.h"
#include "common/events/CustomEvent.h"
#include "common/events/DownloadEvent.h"
#include "common/theme/ThemeLoader.h"
#include "common/theme/ThemeLoaderModel.h"
#include "common/utils/AppVersion.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "common/utils/managers/RequestManager.h"
#include "controls/drawers/NavigationDrawer.h"
#include "controls/popups/UpdateBlockerPopup.h"
#include "controls/screens/DeliveryScreen.h"
#include "controls/screens/LoadScreen.h"
#include "data/App.h"
#include "data/OrderTimeGrid.h"
#include "data/Place.h"
#include "data/User.h"
#include "theme/AppJson.h"
#include "utils/ApiRequests.h"
#include "utils/FileManager.h"
#include "values/ApiController.h"
#include "values/ApiMethod.h"
#include "values/Operations.h"
#include "values/Screens.h"
#include "values/States.h"

#include <QJsonArray>

namespace app {

using common::Loose;
using platform::ScreenTransition;

StartupSequence::StartupSequence(ScreenStack& screens, ShellAlerts& alerts, LiveTheme& theme,
                                 ContentStart& content, platform::DisplayObject* cacheReceiver,
                                 MadeUpEvent madeUpEvent)
    : mScreens(screens), mAlerts(alerts), mTheme(theme), mContent(content), mCacheReceiver(cacheReceiver),
      mMadeUpEvent(std::move(madeUpEvent)),
      mDownloads([this](platform::Event& event) { downloadManager_handler(event); })
{
    mCacheReceiver->addEventListener(common::CustomEvent::CACHE, this,
                                     [this](platform::Event& event) { this_cacheHandler(event); });
}

void StartupSequence::updatePlaceInfo()
{
    mDownloads.create();
    if (!checkDeliveryAtStart())
        return;
    if (!chooseOwner())
        return;
    // With no accounts at all chooseOwner still returns true, so the empty id is what keeps the
    // set-up from running without an account.
    if (!Place::ownerInfo().id.isEmpty())
        setUpOwner();
}

bool StartupSequence::checkDeliveryAtStart()
{
    const QJsonArray deliveries = Place::holderSettings().value("deliveries").toArray();
    if (!Place::deliveryAtStart() || deliveries.isEmpty() || _deliveryChecked)
        return true;
    // Set before the choice is acted on, so that the run which follows the choice passes this step
    // instead of asking again.
    _deliveryChecked = true;
    // A single kind is no choice for the guest, so it is applied by a made-up event without
    // opening the screen.
    if (deliveries.size() == 1) {
        mMadeUpEvent({{"screen", Screens::DELIVERY},
                      {"operation", Operations::APPLY},
                      {"deliveryObject", deliveries.first().toObject().toVariantMap()}});
    } else {
        NavigationDrawer::showDeliveryChoice = true;
        DeliveryScreen::disableButtons = true;
        mScreens.resetTo(Screens::DELIVERY, ScreenTransition::fadeOut());
    }
    // The run ends here for a single kind too: the account steps wait for the next
    // updatePlaceInfo.
    return false;
}

bool StartupSequence::chooseOwner()
{
    const QList<OwnerInfoModel>& owners = Place::ownersInfo();
    // A sole account is taken on every run, even when it is already the chosen one, so its cached
    // menu data is read again each time.
    if (owners.size() == 1) {
        OrderRoad::forgetOrder();
        takeOwner(owners.first());
        return true;
    }
    // A choice that already stands is kept when the sequence runs again, and an empty list leaves
    // nothing to choose.
    if (owners.size() < 2 || !Place::ownerInfo().id.isEmpty())
        return true;

    if (Place::storeOwnerId() && !App::storedOwnerId().isEmpty()) {
        for (const OwnerInfoModel& owner : owners)
            if (owner.id == App::storedOwnerId())
                takeOwner(owner);
    }
    // Looked at even when the stored account has just been taken, so a sole account serving the
    // chosen kind wins over it. Of A, B and C with only B offering the kind, serving holds B,
    // which is stored and taken; if B and C both offer it, the size is 2 and nothing is taken
    // here.
    if (Place::deliveryAtStart()) {
        const QJsonValue kind = User::delivery().value("id");
        QList<OwnerInfoModel> serving;
        for (const OwnerInfoModel& owner : owners)
            for (const QJsonValue offered : owner.deliveries.value_or(QJsonArray()))
                if (Loose::sameId(offered, kind)) {
                    serving.append(owner);
                    // Without the break an account listing the kind twice would be counted twice
                    // and no longer pass as the sole one.
                    break;
                }
        if (serving.size() == 1) {
            _dataLoaded = false;
            App::setStoredOwnerId(serving.first().id);
            App::writeToStorage();
            takeOwner(serving.first());
        }
    }
    if (!Place::ownerInfo().id.isEmpty())
        return true;
    App::setStoredOwnerId(QString());
    mScreens.resetTo(Screens::PLACES, ScreenTransition::fadeIn());
    return false;
}

void StartupSequence::takeOwner(const OwnerInfoModel& owner)
{
    Place::setOwnerInfo(owner);
    // The grid and load of another account's point are no choice here.
    OrderTimeGrid::reset();
    // The file is found by the account's id, so this reads the chosen account's own cache.
    Place::setData(FileManager::open(FileManager::ACCOUNT_DATA, owner.id));
    StartTrace::mark(QStringLiteral("menu data"));
}

void StartupSequence::setUpOwner()
{
    ApiRequests::setAccountChoice();
    // A reference into Place, not a copy: the union theme's version and address written below stay
    // with the chosen account.
    OwnerInfoModel& owner = Place::ownerInfo();
    // An empty minimum skips the check. When the app is older, the return comes before anything is
    // queued and before startInstance, so the start stops at the popup.
    if (!owner.appMinVersion.isEmpty() &&
        common::AppVersion::compare(common::Device::appVersion(), owner.appMinVersion) < 0) {
        new UpdateBlockerPopup(QStringLiteral("SCREEN_UPDATE_BLOCKER_TITLE_REQUIRED"),
                               QStringLiteral("SCREEN_UPDATE_BLOCKER_TEXT_REQUIRED"), owner.appUrl,
                               owner.appMinVersion);
        return;
    }

    // Newer menu data, or data of another format: fetched when there is an address to fetch.
    const bool newerData = owner.dataVersion > Place::version() || owner.jsonVersion != Place::jsonVersion();
    // The flag turns false only when a download was really queued. With version 12 offered and 11
    // cached, queue is called and the start waits for dataSaved; with 12 on both sides and the
    // same format, queue is not called and the flag is true at once.
    _dataLoaded = !(newerData && mDownloads.queue(owner.dataUrl, FileManager::ACCOUNT_DATA));

    // Has to come before the version check below, which reads these two fields to decide on the
    // theme download.
    if (Place::unionTheme()) {
        owner.themeVersion = Place::unionThemeVersion();
        owner.themeUrl = Place::unionThemeUrl();
    }
    initThemeLoader();
    // The newer of the live and the cached theme counts. With 5 live and 7 cached, an account
    // asking for 7 needs no download, while one asking for 8 does. The loader is pointed at the
    // account's folder first, as its version is part of the comparison.
    const bool newerTheme =
        std::max(AppTheme::version(), common::ThemeLoader::version()) < owner.themeVersion;
    _themeLoaded = !(newerTheme && mDownloads.queue(owner.themeUrl, FileManager::THEME_DATA));

    if (mScreens.activeScreenId() != Screens::LOAD)
        mScreens.resetTo(Screens::LOAD, ScreenTransition::crossfade());
    // Goes straight on when nothing was queued; otherwise it returns at the flags and is called
    // again after each saved archive.
    startInstance();
}

void StartupSequence::initThemeLoader()
{
    common::ThemeLoader::init(FileManager::defaultPath(), themeFolderId(), AppTheme::atlasName,
                              [this](const common::ThemeLoaderModel& model) { theme_eventHandler(model); });
}

QString StartupSequence::themeFolderId() const
{
    return FileManager::themeFolderId(Place::ownerInfo().id, Place::unionTheme());
}

void StartupSequence::startInstance()
{
    // The steps finish in no fixed order, so each of them may call this, and the one that
    // completes the three flags gets through.
    if (!_dataLoaded || !_themeLoaded || !_notificationsChecked)
        return;
    // Pictures load one at a time: this_cacheHandler calls back here after each, until none is
    // left to wait for.
    if (loadNextNoticePicture())
        return;
    // Repeated after setUpOwner because a downloaded theme may have been saved to the folder since
    // then.
    initThemeLoader();
    if (common::ThemeLoader::isExists()) {
        mScreens.resetTo(Screens::THEME, ScreenTransition::fadeIn(0));
        // With 5 live and 7 cached the cached theme is read, and theme_eventHandler starts the
        // content; the return keeps it from being started here as well. On equal versions there is
        // nothing to replace and the content starts at once.
        if (AppTheme::version() < common::ThemeLoader::version()) {
            StartTrace::mark(QStringLiteral("theme read"));
            common::ThemeLoader::getContent();
            return;
        }
    }
    mContent.startContent();
}

bool StartupSequence::loadNextNoticePicture()
{
    for (const QJsonValue notice : User::startNotifications()) {
        const QString address = notice.toObject().value("imgUrl").toString();
        // A picture already on its way is waited for without a second request, which matters
        // because the list is walked from its beginning on every call.
        if (common::CacheManager::isLoading(address))
            return true;
        if (common::CacheManager::getBitmap(address).isNull()) {
            common::CacheManager::addLoad(address, mCacheReceiver);
            return true;
        }
    }
    return false;
}

void StartupSequence::this_cacheHandler(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    // A total other than zero marks a progress notice, which only moves the load screen's display
    // and never advances the start.
    if (data.value("bytesTotal").toLongLong() != 0) {
        if (LoadScreen* load = mScreens.loadScreen())
            load->downloadManager_handler(event);
        return;
    }
    const int result = data.value("result").toInt();
    // A missing result also reads as 0 and is passed over.
    if (result == 0)
        return;
    // The failed picture's notice is dropped, or loadNextNoticePicture would ask for the same
    // address again and the start would never get past it.
    if (result == common::CacheManager::FAILED) {
        QJsonArray notices = User::startNotifications();
        for (qsizetype i = notices.size() - 1; i >= 0; --i)
            if (notices.at(i).toObject().value("imgUrl").toString() == data.value("source").toString()) {
                // One notice goes per failure, the last with that address. If two share it, the
                // other stays and its picture is requested once more.
                notices.removeAt(i);
                break;
            }
        User::setStartNotifications(notices);
    }
    startInstance();
}

void StartupSequence::theme_eventHandler(const common::ThemeLoaderModel& model)
{
    StartTrace::mark(QStringLiteral("theme decoded"));
    if (model.isComplete()) {
        mTheme.replace(model);
        common::LocaleManager::addVocabularies(model.theme->value("translates").toObject());
        StartTrace::mark(QStringLiteral("theme applied"));
    } else {
        AppTheme::setVersion(AppJson::version());
        // A bundle that cannot be read is fetched anew next time.
        FileManager::remove(FileManager::THEME_DATA, themeFolderId());
    }
    // Reached on both outcomes: an unreadable theme does not hold up the content, which then
    // starts with the theme already live.
    mContent.startContent();
}

void StartupSequence::downloadManager_handler(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    // A failed download leaves the flags as they are, so the start keeps waiting behind the alert.
    if (event.type() == common::DownloadEvent::ERROR) {
        mAlerts.openDismissable(QStringLiteral("ALERT_TITLE_DOWNLOAD_ERROR"),
                                QStringLiteral("ALERT_TEXT_DOWNLOAD_ERROR"));
    } else if (event.type() == common::DownloadEvent::COMPLETE) {
        const ArchiveDownloads::Saved saved = ArchiveDownloads::save(data);
        if (saved.result == FileManager::SAVED) {
            // Each archive sets its own flag only. With both queued, startInstance returns after
            // the first is saved and goes on after the second.
            if (saved.kind == FileManager::ACCOUNT_DATA)
                dataSaved();
            else
                _themeLoaded = true;
            startInstance();
        } else if (saved.result == FileManager::UNWRITABLE) {
            // Cleared whichever archive could not be written, so that startInstance goes no
            // further.
            _dataLoaded = false;
            if (LoadScreen* load = mScreens.loadScreen())
                load->setCurrentState(States::STATE_CRITICAL_ERROR);
            mAlerts.openDismissable(QStringLiteral("ALERT_TITLE_MEMORY_CRITICAL_ERROR"),
                                    QStringLiteral("ALERT_TEXT_MEMORY_CRITICAL_ERROR"));
        } else {
            archiveUnusable();
        }
    }
    // Every event is passed on, progress included. The load screen is looked up afresh because
    // startInstance may have replaced it meanwhile.
    if (LoadScreen* load = mScreens.loadScreen())
        load->downloadManager_handler(event);
}

void StartupSequence::dataSaved()
{
    // Read back from the file just saved, in place of the older cache that takeOwner had set.
    Place::setData(FileManager::open(FileManager::ACCOUNT_DATA, Place::ownerInfo().id));
    StartTrace::mark(QStringLiteral("menu data"));
    _dataLoaded = true;
}

void StartupSequence::archiveUnusable()
{
    mDownloads.clear();
    _dataLoaded = false;
    if (LoadScreen* load = mScreens.loadScreen())
        load->setCurrentState(States::STATE_REPEAT);
    mAlerts.openDismissable(QStringLiteral("ALERT_TITLE_DATA_ERROR"),
                            QStringLiteral("ALERT_TEXT_DATA_ERROR"));
    // Among several accounts the choice is dropped so that another can be made. A sole account is
    // kept, as chooseOwner would take it again anyway.
    if (Place::ownersInfo().size() > 1 && !Place::ownerInfo().id.isEmpty())
        forgetChosenOwner();
}

// Clears both the chosen and the stored account: with either left, chooseOwner could settle on the
// same one again without asking.
void StartupSequence::forgetChosenOwner()
{
    Place::setOwnerInfo(std::nullopt);
    App::setStoredOwnerId(QString());
    App::writeToStorage();
    cancelHolderObjects();
}

void StartupSequence::cancelHolderObjects()
{
    const QString uid = common::RequestManager::checkRequest(ApiController::OWNER, ApiMethod::GET_OBJECTS);
    // A null uid means that no such request is in flight and there is nothing to cancel.
    if (!uid.isNull()) {
        common::ApiManager::cancel(uid);
        common::RequestManager::remove(uid);
    }
}

} // namespace app

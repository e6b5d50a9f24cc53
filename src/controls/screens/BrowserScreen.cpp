/*
 * Loads a web page and, for payments and social logins, follows the addresses it reaches until one
 * of them settles the matter. commitData resets the state of the last run, picks the mode and
 * starts the load; from then on the web view calls addressReached, whose answer lets a navigation
 * go on or stops it. A payment ends through endPayment with an event to the shell, while a login
 * goes on to a request to the network. Beside this, checkPopups works out from the stage, the
 * stack, the pop-ups and mEnded whether the page may be live, so it has to run after a change to
 * any of them.
 */
#include "controls/screens/BrowserScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/popups/AlertPopup.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/StackScreenNavigator.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "platform/web/WebView.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "utils/ApiRequests.h"
#include "utils/PlainGet.h"
#include "utils/socials/FBapi.h"
#include "utils/socials/SocialAddress.h"
#include "utils/socials/VKapi.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Screens.h"
#include "values/Socials.h"

namespace app {

using common::LocaleManager;
using common::Loose;
using Outcome = PaymentAddress::Outcome;

BrowserScreen::BrowserScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN);
}

BrowserScreen::~BrowserScreen() = default;

void BrowserScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK});
    setLayout(std::make_shared<platform::AnchorLayout>());
    mWebView = new platform::WebView;
    mWebView->setLayoutData(common::AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    // The listener's return value steers the web view: true lets the navigation go on, false keeps
    // the page where it is.
    mWebView->setAddressListener([this](const QUrl& address) { return addressReached(address); });
    // A page that loads gives loadFailed its one question back, so a later failure may ask for the
    // payment state again.
    connect(mWebView, &platform::WebView::loaded, this, [this] { mAskedAfterError = false; });
    connect(mWebView, &platform::WebView::loadFailed, this, &BrowserScreen::loadFailed);
    addChild(mWebView);
    // Set before commitData, which returns at once while the flag is false. Data given before the
    // build is shown by this call.
    _isBuilt = true;
    commitData();
}

void BrowserScreen::addedToStage()
{
    BaseScreen::addedToStage();
    // The screen can come on stage more than once; the unique connection keeps checkPopups from
    // running several times for one change.
    if (platform::PopUpManager* layer = platform::PopUpManager::forStage(stage()))
        connect(layer, &platform::PopUpManager::popUpsChanged, this, &BrowserScreen::checkPopups,
                Qt::UniqueConnection);
    if (platform::StackScreenNavigator* stack = navigator()) {
        for (const QString& type : {platform::StackScreenNavigator::TRANSITION_START,
                                    platform::StackScreenNavigator::TRANSITION_COMPLETE}) {
            // A lambda can't be recognised as already added, so this screen's listeners for the
            // type are dropped first. Without that, a return to the stage would add a second one.
            stack->removeEventListeners(type, this);
            stack->addEventListener(type, this, [this](platform::Event&) { checkPopups(); });
        }
    }
    // Pop-ups and transitions may have changed while the screen was off the stage, so the state is
    // worked out afresh.
    checkPopups();
}

void BrowserScreen::commitData()
{
    if (!_isBuilt || !_data.isValid())
        return;
    const QVariantMap data = _data.toMap();
    setTitle(LocaleManager::getTranslate(data.value("title").toString()));
    const QString type = data.value("screenType").toString();
    // A missing or unknown type falls through to Page, which leaves mWatching false and lets all
    // addresses pass.
    mMode = type == Screens::SCREEN_TYPE_PAY       ? Mode::Pay
            : type == Screens::SCREEN_TYPE_SOCIALS ? Mode::Socials
                                                   : Mode::Page;
    mSuccess = data.value("success").toString();
    mFail = data.value("fail").toString();
    mWatching = mMode != Mode::Page;
    mEnded = false;
    // An object left from an earlier commit would still be tested in socialAddressReached, VK
    // before Facebook, and could claim the new network's address.
    mVk.reset();
    mFb.reset();
    if (mMode == Mode::Socials)
        startSocials(data);
    else if (const QString url = data.value("url").toString(); !url.isEmpty())
        mWebView->load(QUrl(url));
    else
        mWebView->loadHtml(data.value("html").toString());
    // mEnded has just been cleared, so a page that an ended payment had frozen can become live
    // again.
    checkPopups();
}

void BrowserScreen::checkPopups()
{
    if (!mWebView)
        return;
    const platform::StackScreenNavigator* stack = navigator();
    // A screen outside a stack counts as settled. Inside one it must be the active screen with no
    // transition running; with one pop-up open, for example, the page is held even though the
    // screen is settled.
    const bool settled = !stack || (stack->activeScreen() == this && !stack->isTransitionActive());
    const platform::PopUpManager* layer = isOnStage() ? platform::PopUpManager::forStage(stage()) : nullptr;
    const bool popUps = layer && layer->popUpCount() > 0;
    mWebView->setLive(isOnStage() && settled && !popUps && !mEnded);
}

bool BrowserScreen::addressReached(const QUrl& address)
{
    if (!mWatching)
        return true;
    // A social address is looked at but not held back, even when it completes the login.
    if (mMode == Mode::Socials) {
        socialAddressReached(address);
        return true;
    }
    const Outcome outcome = PaymentAddress::outcomeOf(address, mSuccess, mFail);
    if (outcome == Outcome::None)
        return true;
    // Both flags change before the queued call: another address arriving in between finds
    // mWatching false and can't end the payment twice.
    mWatching = false;
    mEnded = true;
    // Out of the engine's navigation, which must not see its page go meanwhile.
    QMetaObject::invokeMethod(
        this, [this, outcome, address] { endPayment(outcome, address); }, Qt::QueuedConnection);
    return false;
}

void BrowserScreen::endPayment(Outcome outcome, const QUrl& address)
{
    // mEnded is already true here, so this call stops the live page before the event can make the
    // shell change screens.
    checkPopups();
    if (outcome != Outcome::BankError)
        PlainGet::send(address);
    // The value is true for Success alone; the other outcomes that get here, BankError among them,
    // report false.
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{"screen", Screens::BROWSER},
                                  {"operation", Operations::PAY},
                                  {"screenType", Screens::SCREEN_TYPE_PAY},
                                  {"value", outcome == Outcome::Success}});
}

void BrowserScreen::loadFailed()
{
    // The question makes sense just for a payment still running with an order to ask about. After
    // mEnded the shell has the outcome and does the asking.
    if (mMode != Mode::Pay || mEnded || mAskedAfterError || !User::hasCurrentOrderId())
        return;
    // Once: a form that keeps failing must not keep asking.
    mAskedAfterError = true;
    ApiRequests::getPaymentInfo();
}

void BrowserScreen::back_triggeredHandler()
{
    // isBackAllowed is tested here as well as in the base handler. Without it, a back key meant
    // for an open pop-up would cancel the order while the screen stays.
    if (mMode == Mode::Pay && isBackAllowed()) {
        ApiRequests::cancelOrder();
        ApiRequests::getProfile();
        User::setCurrentOrder(std::nullopt);
    }
    BaseScreen::back_triggeredHandler();
}

// The operation and the item are kept in members because they are needed later, when the login
// succeeds in socialAddressReached. A network other than the two loads nothing.
void BrowserScreen::startSocials(const QVariantMap& data)
{
    mOperation = data.value("operation").toString();
    mItem = QJsonValue::fromVariant(data.value("item")).toObject();
    const QString network = data.value("socialNetwork").toString();
    if (network == Socials::VK) {
        mVk = std::make_unique<VKapi>(
            Loose::toText(mItem.value("vkId")),
            VKapi::addPermissions({VKapi::PERMISSION_WALL, VKapi::PERMISSION_GROUPS,
                                   VKapi::PERMISSION_OFFLINE, VKapi::PERMISSION_PHOTOS}));
        // Set before the login page opens, so the handler is in place when joinGroup or postOnWall
        // is called.
        mVk->setCallback([this](const QJsonObject& result) { vk_resultHandler(result); });
        mWebView->load(QUrl(mVk->buildAuthRequest()));
    } else if (network == Socials::FB) {
        mFb = std::make_unique<FBapi>(Place::fbAppId());
        mWebView->load(QUrl(mFb->buildAuthRequest()));
    }
}

void BrowserScreen::socialAddressReached(const QUrl& address)
{
    // The watching stops before the request goes out, so a further address can't join or post a
    // second time.
    if (mVk && mVk->isSuccess(address)) {
        mWatching = false;
        if (mOperation == Operations::JOIN_GROUP)
            mVk->joinGroup(Loose::toText(mItem.value("vkGroupId")));
        else if (mOperation == Operations::SHARE)
            mVk->postOnWall(LocaleManager::getTranslate(QStringLiteral("SOCIALS_VK_POST_ON_WALL")),
                            mItem.value("url").toString());
        return;
    }
    // Facebook keeps being watched after the login, so the share dialog's return address comes
    // through here too. It is ruled out before isSuccess; otherwise a finished share could pass
    // for a login and open the dialog again.
    const QString shared = Constants::FACEBOOK_SHARE_SUCCESS_URL();
    if (mFb && !SocialAddress::redirectPairs(address, shared) && mFb->isSuccess(address))
        mWebView->load(QUrl(mFb->buildShareUrl(mItem.value("url").toString(), shared)));
}

// Taken by value because two entries are added before the result goes to the server. The operation
// is sent in lower case.
void BrowserScreen::vk_resultHandler(QJsonObject result)
{
    result.insert("network", Socials::VK);
    result.insert("operation", mOperation.toLower());
    // Any number but 0 counts as success: 1 is reported to the server, 0 brings up the alert.
    if (Loose::toInt(result.value("result")) != 0) {
        ApiRequests::addSocialsActivity(result);
    } else {
        new common::AlertPopup(Assets::getQuad(), LocaleManager::getTranslate("ALERT_TITLE_ERROR_JOIN"), {},
                               LocaleManager::getTranslate("ALERT_TEXT_ERROR_JOIN"),
                               {{LocaleManager::getTranslate("ALERT_BUTTON_DESTROY"), Operations::DESTROY}});
    }
    BaseScreen::back_triggeredHandler();
}

} // namespace app

/*
 * Shows the progress of the start-up download, or an error with a button to try again. Connection,
 * request and download events are turned into one state string, and setCurrentState() stores it
 * and redraws everything through commitData(). The screen restarts nothing itself: repeat() only
 * reports the wish to.
 */
#include "controls/screens/LoadScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/events/DownloadEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ProgressBar.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Operations.h"
#include "values/Screens.h"
#include "values/States.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::ApiEvent;
using common::LocaleManager;

namespace {
constexpr qreal PROGRESS_HEIGHT = 4;
} // namespace

LoadScreen::LoadScreen()
    : SplashScreen(AppTheme::color(ColorName::primary), AppTheme::STYLE_LABEL_TITLE_CENTER)
{
}

void LoadScreen::initialize()
{
    SplashScreen::initialize();

    // The error picture stands where the spinner is, at its size.
    spinner()->validate();
    // Made after the spinner has been validated, because the spinner's measured width and height
    // are copied just below.
    mErrorImage = new platform::Image(Assets::loadErrorTexture);
    mErrorImage->setColor(AppTheme::color(ColorName::primary));
    mErrorImage->setSize(spinner()->width(), spinner()->height());
    spinnerSlot()->addChild(mErrorImage);

    mProgress = new platform::ProgressBar;
    mProgress->setHeight(PROGRESS_HEIGHT);
    mProgress->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    addChild(mProgress);

    mButton = new platform::Button;
    mButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    // The button is anchored to the panel, 16 above it, and centred across the screen.
    mButton->setLayoutData(
        AnchorLayoutDataBuilder(NAN, NAN, 16, NAN, 0).bottomAnchorDisplayObject(panel()).build());
    mButton->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { repeat(); });
    addChild(mButton);

    // Both commitData() and showProgress() return early until this is set, as the controls they
    // touch do not exist before. The loading state then replaces any state set earlier.
    mIsBuilt = true;
    setCurrentState(States::STATE_LOADING);
}

void LoadScreen::setCurrentState(const QString& state)
{
    mCurrentState = state;
    commitData();
}

void LoadScreen::setInternetStatus(bool reachable)
{
    // A lost connection shows its error whatever the state was. A restored one triggers a repeat
    // only if that error is showing, so a running download is not asked to start again. repeat()
    // does not change the state; the error stays until another event does.
    if (!reachable)
        setCurrentState(States::STATE_INTERNET_CONNECTION_ERROR);
    else if (mCurrentState == States::STATE_INTERNET_CONNECTION_ERROR)
        repeat();
}

void LoadScreen::api_eventHandler(const ApiEvent& event)
{
    if (event.type == ApiEvent::INTERNET_CONNECTION)
        setInternetStatus(event.data.toBool());
    else if (event.type == ApiEvent::FAULT_ERROR || event.type == ApiEvent::DATA_ERROR)
        setCurrentState(States::STATE_REPEAT);
}

void LoadScreen::downloadManager_handler(platform::Event& event)
{
    const QVariantMap data = event.data().toMap();
    if (event.type() == common::DownloadEvent::PROGRESS) {
        // Progress proves that loading goes on, so it also takes the screen out of an error state
        // before the bar is moved.
        setCurrentState(States::STATE_LOADING);
        showProgress(data);
    } else if (event.type() == common::DownloadEvent::ERROR) {
        // A download that fails for want of a connection must not cover the connection error:
        // setInternetStatus() repeats by itself only from that state.
        if (mCurrentState != States::STATE_INTERNET_CONNECTION_ERROR)
            setCurrentState(States::STATE_REPEAT);
    } else if (event.type() == common::CustomEvent::CACHE) {
        // Cache progress moves the bar but leaves the state alone, so it does not clear an error.
        showProgress(data);
    }
}

void LoadScreen::showProgress(const QVariantMap& data)
{
    if (!mIsBuilt)
        return;
    // A total that is not known yet shows an empty bar.
    const double total = data.value("bytesTotal").toDouble();
    // The bar takes a share of the whole: 512 of 2048 bytes gives 0.25. The check also avoids a
    // division by zero.
    mProgress->setValue(total > 0 ? data.value("bytesLoaded").toDouble() / total : 0);
}

void LoadScreen::commitData()
{
    if (!mIsBuilt)
        return;
    // The table is built once and holds translation keys, not texts, so each commit looks the text
    // up anew. A new state needs an entry here, or its message is looked up with an empty key.
    static const QHash<QString, QString> MESSAGES{
        {States::STATE_LOADING, QStringLiteral("SCREEN_LOAD_MESSAGE_STATE_LOADING")},
        {States::STATE_INTERNET_CONNECTION_ERROR,
         QStringLiteral("SCREEN_LOAD_MESSAGE_STATE_INTERNET_CONNECTION_ERROR")},
        {States::STATE_REPEAT, QStringLiteral("SCREEN_LOAD_MESSAGE_STATE_REPEAT")},
        {States::STATE_CRITICAL_ERROR, QStringLiteral("SCREEN_LOAD_MESSAGE_STATE_CRITICAL_ERROR")},
    };
    message()->setText(LocaleManager::getTranslate(MESSAGES.value(mCurrentState)));
    const bool loading = mCurrentState == States::STATE_LOADING;
    // The spinner and the error picture share one slot, so exactly one of them is visible at a
    // time.
    spinner()->setVisible(loading);
    mErrorImage->setVisible(!loading);
    mProgress->setVisible(loading);
    // The critical state asks the guest to free storage and start again: there is no way on here.
    const bool offersRepeat = !loading && mCurrentState != States::STATE_CRITICAL_ERROR;
    mButton->setVisible(offersRepeat);
    mButton->setIncludeInLayout(offersRepeat);
    mButton->setLabel(LocaleManager::getTranslate(QStringLiteral("SCREEN_LOAD_BUTTON_REPEAT")));
}

// Reached from the button and from setInternetStatus() when the connection returns.
void LoadScreen::repeat()
{
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{"screen", Screens::LOAD}, {"operation", Operations::REPEAT}});
}

} // namespace app

/*
 * Shows one popup for as long as requests are in its list, with a text for the oldest. request and
 * removeRequestById change the list, and commitData fades the loader and its veil in or out to
 * match. The popup is removed only after the fade-out, if it is still idle.
 */
#include "common/controls/ClBusyLoader.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/popups/BasePopup.h"
#include "common/models/RequestModel.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/layouts/AnchorLayout.h"

namespace common {

using platform::PopUpManager;
using platform::Tween;

namespace {
constexpr qreal MIN_HEIGHT = 80;
constexpr qreal SPINNER_LEFT = 24;
constexpr qreal LABEL_LEFT = 56;
constexpr qreal LABEL_PADDING = 24;
} // namespace

ClBusyLoader::ClBusyLoader(SpinnerFactory spinnerFactory) : mSpinnerFactory(std::move(spinnerFactory))
{
    const platform::Stage* stage = platform::Stage::current();
    const qreal stageWidth = stage ? stage->width() : Device::stageWidth();
    // On a stage 360 wide a phone gets 312, which leaves 24 on each side when centred; a tablet
    // 1000 wide gets 750.
    setWidth(Device::isTablet() ? stageWidth * 0.75 : stageWidth - 48);
}

void ClBusyLoader::request(const RequestPtr& request)
{
    if (!request)
        return;
    // Only the first request adds the popup; later ones join the list while it shows, also during
    // a fade-out.
    if (!isShowing()) {
        if (PopUpManager* layer = PopUpManager::current())
            layer->addPopUp(this, true, true, [this] { return mVeil = platform::Quad::veil(); });
    }
    mRequests.append(request);
    commitData();
}

void ClBusyLoader::removeRequestById(const QString& uid)
{
    // An unknown uid removes nothing. The break is needed because erase makes the iterator
    // invalid.
    for (auto it = mRequests.begin(); it != mRequests.end(); ++it)
        if ((*it)->uid == uid) {
            mRequests.erase(it);
            break;
        }
    commitData();
}

void ClBusyLoader::commitData()
{
    if (!mBuilt)
        return;
    const platform::TweenOptions easeOut{.easing = QEasingCurve::OutCubic};
    if (!mRequests.isEmpty()) {
        // The text stays with the oldest request until that one is removed, then moves to the
        // next. Service "order" and method "send" give the key "LOADER_order_send".
        const RequestModel& oldest = *mRequests.constFirst();
        mLabel->setText(LocaleManager::getTranslate("LOADER_" + oldest.service + "_" + oldest.method));
        Tween::to(this, FADE_IN_SECONDS, {{"alpha", 1}}, easeOut);
        if (mVeil)
            Tween::to(mVeil, FADE_OUT_SECONDS, {{"alpha", BasePopup::VEIL_ALPHA}}, easeOut);
        return;
    }
    // The popup stays in place during the fade, and its removal is decided when the fade ends.
    Tween::to(this, FADE_OUT_SECONDS, {{"alpha", 0}},
              {.easing = easeOut.easing, .onComplete = [this] { leaveWhenStillIdle(); }});
    if (mVeil)
        Tween::to(mVeil, FADE_OUT_SECONDS, {{"alpha", 0}}, easeOut);
}

void ClBusyLoader::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setMinHeight(MIN_HEIGHT);
    setBackgroundSkin(new platform::Quad(1, 1, 0xffffff));
    setDropShadow(platform::DropShadow{});
    // The spinner is optional: without a factory, or when it returns null, only the label is
    // shown.
    if (platform::DisplayObject* spinner = mSpinnerFactory ? mSpinnerFactory() : nullptr) {
        spinner->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, SPINNER_LEFT, NAN, 0).build());
        addChild(spinner);
    }
    mLabel = new platform::Label;
    mLabel->setStyleName(STYLE_LABEL_BUSY_LOADER);
    mLabel->setPadding(LABEL_PADDING);
    mLabel->setWordWrap(true);
    mLabel->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, LABEL_LEFT).build());
    addChild(mLabel);
    mBuilt = true;
    // Requests added before the label existed were only listed, so their text and fade are set
    // now.
    commitData();
}

void ClBusyLoader::leaveWhenStillIdle()
{
    // A request may have come during the fade-out, in which case the popup has to stay. isShowing
    // also makes sure that there is a layer to remove it from.
    if (mRequests.isEmpty() && alpha() == 0 && isShowing())
        PopUpManager::forStage(stage())->removePopUp(this);
}

bool ClBusyLoader::isShowing() const
{
    const PopUpManager* layer = PopUpManager::forStage(stage());
    return layer && layer->isPopUp(this);
}

} // namespace common

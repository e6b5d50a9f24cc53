#include "common/controls/popups/BasePopup.h"

#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/DeviceKeyHandlers.h"
#include "platform/toolkit/PopUpManager.h"

namespace common {

using platform::PopUpManager;
using platform::Tween;

BasePopup::BasePopup(const QString& screenId)
    : mScreenId(screenId), mKeys(new platform::DeviceKeyHandlers(this))
{
    mKeys->setBackHandler([this] { backKeyHandler(); });
    addEventListener(PopUpManager::OVERLAY_TRIGGERED, this, [this](platform::Event&) {
        if (!mClosing)
            overlayTriggered();
    });
}

void BasePopup::hide()
{
    if (!mBuilt)
        return;
    if (!mClosing) {
        mClosing = true;
        closing();
    }
    const platform::TweenOptions fade{.easing = QEasingCurve::OutCubic};
    if (mOverlay)
        Tween::to(mOverlay, FADE_SECONDS, {{"alpha", 0}}, fade);
    Tween::to(this, FADE_SECONDS, {{"alpha", 0}}, {.easing = fade.easing, .onComplete = [this] { faded(); }});
}

qreal BasePopup::dialogWidth()
{
    const platform::Stage* stage = platform::Stage::current();
    const qreal width = stage ? stage->width() : Device::stageWidth();
    return Device::isTablet() ? width * 0.6 : width - 48;
}

void BasePopup::open(bool isModal, bool isCentered, const std::function<platform::DisplayObject*()>& overlay,
                     qreal overlayAlpha)
{
    PopUpManager* layer = PopUpManager::current();
    if (!layer)
        return;
    setAlpha(0);
    PopUpManager::OverlayFactory factory;
    if (overlay)
        factory = [this, &overlay] { return mOverlay = overlay(); };
    layer->addPopUp(this, isModal, isCentered, factory);
    const platform::TweenOptions fade{.easing = QEasingCurve::OutCubic};
    if (mOverlay)
        Tween::to(mOverlay, FADE_SECONDS, {{"alpha", overlayAlpha}}, fade);
    Tween::to(this, FADE_SECONDS, {{"alpha", 1}}, fade);
}

void BasePopup::report(const QString& operation)
{
    QVariantMap data = reportFields();
    data.insert(QStringLiteral("operation"), operation);
    data.insert(QStringLiteral("screen"), mScreenId);
    dispatchEventWith(CustomEvent::EVENT, false, data);
}

void BasePopup::backKeyHandler()
{
    const PopUpManager* layer = PopUpManager::forStage(stage());
    if (!layer)
        return;
    if (layer->isTopLevelPopUp(this)) {
        backKeyWhenTopLevel();
        return;
    }
    const auto popUps = layer->popUps();
    if (auto* newest = popUps.isEmpty() ? nullptr : dynamic_cast<BasePopup*>(popUps.last()))
        newest->hide();
}

void BasePopup::faded()
{
    PopUpManager* layer = PopUpManager::forStage(stage());
    if (!layer || !layer->isPopUp(this))
        return;
    layer->removePopUp(this);
    // Reported before the disposal, which drops every listener.
    if (mReportClose)
        report(DESTROY);
    dispose();
}

} // namespace common

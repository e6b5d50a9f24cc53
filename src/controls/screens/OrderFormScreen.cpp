/*
 * Gives the order forms their common frame: a scrolling page of panels above a fixed bar with the
 * total and the confirm button. initialize builds the frame, then lets the derived class add its
 * panels in buildPanels; commitData refreshes the shared parts and calls fillPanels for the rest.
 * The bar's event leads to the derived confirm, which can end its checks with accept.
 */
#include "controls/screens/OrderFormScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/fragments/CityChoice.h"
#include "controls/fragments/OrderConfidenceFragment.h"
#include "controls/fragments/OrderConfirmFragment.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "values/Constants.h"
#include "values/Operations.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

OrderFormScreen::OrderFormScreen(const QString& screenId, const Texts& texts, bool withPrivacy)
    : mScreenId(screenId), mTexts(texts), mWithPrivacy(withPrivacy)
{
    setStyleName(AppTheme::STYLE_SCREEN_SHADOW);
}

void OrderFormScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK, Operations::MENU});
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    setLayout(std::make_shared<platform::AnchorLayout>());

    // Made before the page, since the page's lower edge is anchored to it, but added after it.
    mTotalBar = new OrderConfirmFragment;
    mTotalBar->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    mTotalBar->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event&) { confirm(); });

    mPage = new platform::ScrollContainer;
    mPage->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mPage->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    mPage->setLayout(common::VerticalLayoutBuilder()
                         .setGap(EDGE)
                         .setPadding(EDGE)
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .build());
    mPage->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).bottomAnchorDisplayObject(mTotalBar).build());
    addChild(mPage);
    // Over the page, so that its shadow falls on the panels.
    addChild(mTotalBar);

    // Needs mPage, to which placePanel adds. The privacy panel follows, so it comes below the
    // derived class's panels.
    buildPanels();
    if (mWithPrivacy) {
        mPrivacy = addPanel(new OrderConfidenceFragment);
        mPrivacy->addEventListener(common::CustomEvent::EVENT, this,
                                   [this](platform::Event& event) { passOn(event.data().toMap()); });
    }

    // Set after the panels are built, because commitData reaches them through fillPanels.
    _isBuilt = true;
    commitData();
}

void OrderFormScreen::placePanel(OrderPanelFragment* panel)
{
    // Leaves EDGE free on both sides, the same amount as the page's padding.
    panel->setWidth(common::Device::stageWidth() - 2 * EDGE);
    mPage->addChild(panel);
}

void OrderFormScreen::commitData()
{
    // Set ahead of the build test, so the title is right even when the rest has to wait for the
    // controls.
    setTitle(LocaleManager::getTranslate(mTexts.title));
    if (!_isBuilt)
        return;
    if (mPrivacy)
        OrderPanelFragment::showIf(mPrivacy, Place::isEnabledConfidencePanel());
    // Comes before fillPanels, so the panels are not filled with a stored city that is no longer
    // served.
    if (!CityChoice::servedCityIds().contains(User::city().id))
        User::setCity();
    fillPanels();
    mTotalBar->setTitle(LocaleManager::getTranslate(mTexts.barTitle));
    mTotalBar->setText(common::To::price(Cart::totalPrice()) + QLatin1Char(' ') +
                       LocaleManager::getTranslate(Place::currencyName()));
    mTotalBar->setButton(LocaleManager::getTranslate(mTexts.barButton));
}

void OrderFormScreen::passOn(const QVariantMap& data)
{
    QVariantMap stamped = data;
    // insert replaces a "screen" entry the data may already have, so listeners see this form's id.
    stamped.insert(QStringLiteral("screen"), mScreenId);
    dispatchEventWith(common::CustomEvent::EVENT, false, stamped);
}

// No failure gives true and no toast, one shows its own text, and two or more share a general one,
// so toasts do not pile up. The caller goes on only on true.
bool OrderFormScreen::accept(const QStringList& failures)
{
    if (failures.size() > 1)
        new common::Toast(QStringLiteral("TOAST_ORDER_FILL_INPUT_ERRORS"));
    else if (failures.size() == 1)
        new common::Toast(failures.first());
    return failures.isEmpty();
}

} // namespace app

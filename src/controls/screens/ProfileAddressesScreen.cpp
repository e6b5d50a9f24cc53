#include "controls/screens/ProfileAddressesScreen.h"

#include "common/controls/ClIndicator.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/RequestManager.h"
#include "controls/fragments/MenuScreenEmptyFragment.h"
#include "controls/renderers/ProfileAddressRenderer.h"
#include "data/User.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "utils/ApiRequests.h"
#include "values/ApiMethod.h"
#include "values/ApiService.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

namespace {
constexpr qreal EDGE = 16;
constexpr int INDICATOR_FPS = 17;
const QString SCROLL = QStringLiteral("verticalScrollPosition");
} // namespace

ProfileAddressesScreen::ProfileAddressesScreen() : ProfileTabPage(Screens::PROFILE_ADDRESSES) {}

void ProfileAddressesScreen::initialize()
{
    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setPadding(EDGE)
                         .setGap(EDGE / 2)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    mList->setSelectable(false);
    mList->setClipContent(false);
    mList->setItemRendererFactory([] { return new ProfileAddressRenderer; });
    mList->setDataProvider(std::make_shared<platform::ListCollection>());
    mList->addEventListener(common::CustomEvent::EVENT, this, [](platform::Event& event) {
        const QVariantMap row = event.data().toMap();
        if (row.value(QStringLiteral("operation")).toString() == Operations::REMOVE)
            ApiRequests::removeClientAddress(row.value(QStringLiteral("item")).value<AddressModel>().id);
    });
    addChild(mList);

    mIndicator = new common::ClIndicator(Assets::loaderAtlas(), QStringLiteral("loader_"),
                                         AppTheme::color(ColorName::primary), INDICATOR_FPS);
    addChild(mIndicator);

    mEmpty = new MenuScreenEmptyFragment(Assets::emptyAddresses,
                                         QStringLiteral("SCREEN_PROFILE_ADDRESSES_MESSAGE_EMPTY"));
    addChild(mEmpty);

    setBuilt();
    commitData();
}

void ProfileAddressesScreen::draw()
{
    mList->setSize(width(), height());
    mEmpty->setSize(width(), height());
    mIndicator->validate();
    mIndicator->setPos((width() - mIndicator->width()) / 2, (height() - mIndicator->height()) / 2);
}

void ProfileAddressesScreen::commitData()
{
    if (!isBuilt())
        return;
    const QList<AddressModel>& addresses = User::addressHistory();
    if (addresses.size() != mList->dataProvider()->length()) {
        QVariantList rows;
        for (const AddressModel& address : addresses)
            rows.append(QVariant::fromValue(address));
        mList->setDataProvider(std::make_shared<platform::ListCollection>(rows));
    }
    if (!User::isCheckedProfileAddresses())
        ApiRequests::getProfileAddresses();
    checkLoadingStatus();
    if (hasEntry() && entry().contains(SCROLL) && !mRestore.isActive())
        mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS, [this] { restoreScroll(); });
}

void ProfileAddressesScreen::checkLoadingStatus()
{
    if (!isBuilt())
        return;
    const bool loading =
        !common::RequestManager::checkRequest(ApiService::CLIENT_USER, ApiMethod::GET_ADDRESSES).isNull();
    const bool listed = !User::addressHistory().isEmpty();
    mIndicator->setVisible(loading);
    mList->setVisible(listed);
    mEmpty->setVisible(!loading && !listed);
}

void ProfileAddressesScreen::restoreScroll()
{
    mRestore = {};
    mList->scrollToPosition(0, entry().value(SCROLL).toDouble());
    setEntry(QVariantMap());
}

void ProfileAddressesScreen::dispose()
{
    mRestore.cancel();
    if (isBuilt())
        setEntry(QVariantMap{{SCROLL, mList->verticalScrollPosition()}});
    ProfileTabPage::dispose();
}

} // namespace app

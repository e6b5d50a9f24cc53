/*
 * Pages through an array of notices by one shared index. The constructor stores the array, takes
 * the stage's size and opens the pop-up; initialize builds one picture and one button, and
 * commitData fills both from the notice at the index. A press reports that notice as read, then
 * closes the pop-up or moves the index on and fills the same controls again.
 */
#include "controls/popups/StartNotifications.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/ImageScaler.h"
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "utils/Analytics.h"
#include "utils/ApiRequests.h"
#include "values/NotificationsState.h"
#include "values/Screens.h"

#include <QJsonObject>

namespace app {

using common::AnchorLayoutDataBuilder;

StartNotifications::StartNotifications(const QJsonArray& notices)
    : BasePopup(Screens::POPUP_START_NOTIFICATIONS), mNotices(notices)
{
    if (const platform::Stage* stage = platform::Stage::current())
        setSize(stage->width(), stage->height());
    open(true, false);
    Analytics::addEvent(Analytics::event_screen_change, {{"screen", Screens::POPUP_START_NOTIFICATIONS}});
}

void StartNotifications::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(Assets::getQuad());

    mPicture = new platform::Image;
    mPicture->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    addChild(mPicture);

    mButton = new platform::Button;
    mButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mButton->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, 16, NAN, 0).build());
    mButton->addEventListener(platform::Event::TRIGGERED, this,
                              [this](platform::Event&) { buttonTriggered(); });
    addChild(mButton);

    // Must precede commitData, which returns at once while the pop-up is not marked as built.
    setBuilt();
    commitData();
}

// With three notices the button offers "next" at index 0 and 1 and "close" at 2. An empty array
// counts as last from the start (0 >= -1): it offers "close" and sets no picture.
void StartNotifications::commitData()
{
    if (!isBuilt())
        return;
    mButton->setLabel(common::LocaleManager::getTranslate(
        isLast() ? QStringLiteral("POPUP_START_NOTIFICATIONS_BUTTON_CLOSE")
                 : QStringLiteral("POPUP_START_NOTIFICATIONS_BUTTON_NEXT")));
    if (mCurrentIndex >= mNotices.size())
        return;
    // A null picture sets an empty texture, so the previous notice's picture does not stay on the
    // page.
    const QImage picture =
        common::CacheManager::getBitmap(mNotices.at(mCurrentIndex).toObject().value("imgUrl").toString());
    // The picture fills the page; what lies outside its ratio is cropped.
    mPicture->setTexture(picture.isNull() ? platform::Texture()
                                          : common::ImageScaler::getTextureFromTexture(
                                                platform::Texture::fromImage(picture), width(), height()));
}

void StartNotifications::buttonTriggered()
{
    if (isClosing())
        return;
    // Built before the index moves, so the report carries the id of the notice just seen.
    QJsonObject item{{"state", NotificationsState::STATE_READ}, {"type", NOTICE_TYPE}};
    if (mCurrentIndex < mNotices.size())
        item.insert("id", mNotices.at(mCurrentIndex).toObject().value("id"));
    ApiRequests::setInfo(item);
    if (isLast()) {
        hide();
        return;
    }
    ++mCurrentIndex;
    commitData();
}

} // namespace app

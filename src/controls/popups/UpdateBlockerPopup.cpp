/*
 * Builds a dialog of title, text and buttons over a splash picture, where the stored link and
 * minimum version decide which buttons exist. The constructor keeps the translation keys and opens
 * the pop-up, initialize creates the controls, and commitData translates the keys and fills them.
 * Each button entry carries its operation, which comes back in the event and leads buttonTriggered
 * to the store link or to closing.
 */
#include "controls/popups/UpdateBlockerPopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/screens/SplashScreen.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "utils/Analytics.h"
#include "utils/ExternalLinks.h"
#include "values/Operations.h"
#include "values/Patterns.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

namespace {

constexpr qreal EDGE = 24;
constexpr qreal SPACING = 16;

// The splash picture across the stage, in place of the black veil.
platform::DisplayObject* splashOverlay()
{
    platform::Image* overlay = SplashScreen::splashPicture();
    overlay->setAlpha(0);
    return overlay;
}

} // namespace

// The width is set before opening because both texts wrap. The function splashOverlay is handed
// over uncalled, so the base class decides when the picture is made.
UpdateBlockerPopup::UpdateBlockerPopup(const QString& title, const QString& text, const QString& appUrl,
                                       const QString& appMinVersion)
    : BasePopup(Screens::POPUP_UPDATE_BLOCKER), mTitle(title), mText(text), mAppUrl(appUrl),
      mAppMinVersion(appMinVersion)
{
    setWidth(dialogWidth());
    open(true, true, splashOverlay);
    Analytics::addEvent(Analytics::event_screen_change, {{"screen", Screens::POPUP_UPDATE_BLOCKER}});
}

void UpdateBlockerPopup::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(Assets::getQuad());
    setDropShadow(platform::DropShadow{});

    mTitleLabel = new platform::Label;
    mTitleLabel->setStyleName(AppTheme::STYLE_LABEL_TITLE_BOLD);
    mTitleLabel->setWordWrap(true);
    mTitleLabel->setLayoutData(AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());
    addChild(mTitleLabel);

    // The text hangs from the title and the buttons hang from the text, so a title that wraps onto
    // more lines pushes both down instead of running into them.
    mTextLabel = new platform::Label;
    mTextLabel->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mTextLabel->setWordWrap(true);
    mTextLabel->setLayoutData(
        AnchorLayoutDataBuilder(SPACING, EDGE, NAN, EDGE).topAnchorDisplayObject(mTitleLabel).build());
    addChild(mTextLabel);

    mButtonGroup = new platform::ButtonGroup;
    mButtonGroup->setStyleName(AppTheme::STYLE_BUTTON_GROUP_ALERT);
    mButtonGroup->setLayoutData(
        AnchorLayoutDataBuilder(SPACING, 0, NAN, 0).topAnchorDisplayObject(mTextLabel).build());
    mButtonGroup->addEventListener(platform::Event::TRIGGERED, this, &UpdateBlockerPopup::buttonTriggered);
    addChild(mButtonGroup);

    // Marks the controls as existing; without it the commitData below would return and leave the
    // labels and the button group empty.
    setBuilt();
    commitData();
}

// Keys, not translated texts, are stored, so each call translates afresh. The button list is
// rebuilt whole: a link without a minimum version gives download and close, a link with a minimum
// version such as "2.0" gives download alone.
void UpdateBlockerPopup::commitData()
{
    if (!isBuilt())
        return;
    mTitleLabel->setText(Patterns::replaceFirst(LocaleManager::getTranslate(mTitle), Patterns::VERSION,
                                                Place::ownerInfo().appVersion));
    mTextLabel->setText(LocaleManager::getTranslate(mText));
    QVariantList entries;
    if (!mAppUrl.isEmpty())
        entries.append(QVariantMap{
            {"label", LocaleManager::getTranslate(QStringLiteral("SCREEN_UPDATE_BLOCKER_BUTTON_DOWNLOAD"))},
            {"operation", Operations::UPDATE}});
    if (mAppMinVersion.isEmpty())
        entries.append(QVariantMap{
            {"label", LocaleManager::getTranslate(QStringLiteral("SCREEN_UPDATE_BLOCKER_BUTTON_DESTROY"))},
            {"operation", Operations::DESTROY}});
    mButtonGroup->setDataProvider(entries);
}

// The operation is read from the pressed entry's data, not from its label or position, so
// translations and the order of the entries can change freely. Another operation does nothing.
void UpdateBlockerPopup::buttonTriggered(platform::Event& event)
{
    const QString operation = event.data().toMap().value("operation").toString();
    if (operation == Operations::UPDATE)
        openStore();
    else if (operation == Operations::DESTROY)
        hide();
}

void UpdateBlockerPopup::openStore() const
{
    // The link comes from the server: only a web address goes to the system.
    ExternalLinks::openWeb(mAppUrl);
}

} // namespace app

/*
 * Shows a list of messages on a card with one or two buttons below it. The constructor stores the
 * title and the items before it opens the dialog; initialize() then creates the controls and has
 * commitData() fill them. A button press goes to buttonTriggered(), which reports a sign-in
 * request if that button was pressed and hides the pop-up in either case.
 */
#include "controls/popups/InfoPopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/InfoPopupRenderer.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/AppTheme.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

InfoPopup::InfoPopup(const QString& title, const QJsonArray& items)
    : DialogPopup(Screens::POPUP_INFO), mTitleText(title), mItems(items)
{
    setWidth(dialogWidth());
    openDialog({{"title", title}});
}

void InfoPopup::initialize()
{
    buildCard();
    mTitle =
        addTitle(AppTheme::STYLE_LABEL_TITLE_BOLD, AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());

    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setGap(GAP)
                         .setVariableItemDimensions(true)
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setClipContent(true);
    mList->setHasElasticEdges(false);
    // The cap depends on the stage: at a height of 800 the list grows to at most 600 and scrolls
    // beyond that. Without a current stage no cap is set.
    if (const platform::Stage* stage = platform::Stage::current())
        mList->setMaxHeight(stage->height() * MAX_LIST_SHARE);
    mList->setItemRendererFactory([] { return new InfoPopupRenderer; });
    mList->setLayoutData(AnchorLayoutDataBuilder(GAP, 0, NAN, 0).topAnchorDisplayObject(mTitle).build());
    addChild(mList);

    mButtons = addButtons(mList, GAP);
    mButtons->addEventListener(platform::Event::TRIGGERED, this, &InfoPopup::buttonTriggered);

    // Must come before commitData(), which returns at once while isBuilt() is false; the other way
    // round the card would open without texts, rows or buttons.
    setBuilt();
    commitData();
}

// May be called again to refill the controls. The guard is needed because the control pointers
// stay null until initialize() has run.
void InfoPopup::commitData()
{
    if (!isBuilt())
        return;
    mTitle->setText(mTitleText);
    mList->setDataProvider(std::make_shared<platform::ListCollection>(mItems.toVariantList()));

    QVariantList entries;
    // The sign-in entry goes in first, so its button leads the row and the count below becomes 2.
    if (asksToSignIn())
        entries.append(QVariantMap{{"label", LocaleManager::getTranslate("popup_info_button_auth")},
                                   {"operation", Operations::LOGIN}});
    entries.append(QVariantMap{{"label", LocaleManager::getTranslate("POPUP_INFO_BUTTON_DESTROY")},
                               {"operation", Operations::DESTROY}});
    // The close button alone is the emphasised one; with both, the row's style names them.
    if (entries.size() == 1)
        mButtons->setCustomButtonStyleName(AppTheme::STYLE_BUTTON_ALERT_PRIMARY);
    mButtons->setDataProvider(entries);
}

// One matching message is enough, wherever it stands; an empty list gives false.
bool InfoPopup::asksToSignIn() const
{
    for (const QJsonValue item : mItems) {
        if (item[QStringLiteral("id")].toString() == Constants::ERROR_ORDER_CREATE_NEED_AUTH)
            return true;
    }
    return false;
}

void InfoPopup::buttonTriggered(platform::Event& event)
{
    // Drops presses that arrive while the pop-up is closing, so a quick second tap cannot report
    // LOGIN twice.
    if (isClosing())
        return;
    if (event.data().toMap().value(QStringLiteral("operation")).toString() == Operations::LOGIN)
        report(Operations::LOGIN);
    hide();
}

} // namespace app

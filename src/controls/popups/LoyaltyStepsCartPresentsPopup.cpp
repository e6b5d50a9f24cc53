/*
 * Lets the guest pick one present of a loyalty step and stores the pick in LoyaltySteps. While the
 * pop-up is open the choice lives only in mSelectedId: a tap on a row changes it and showRows()
 * rebuilds the list from it. LoyaltySteps is written in confirm() alone, which then sends the
 * stored present in an event and hides the pop-up, so closing in another way leaves the earlier
 * choice as it was.
 */
#include "controls/popups/LoyaltyStepsCartPresentsPopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/LoyaltyStepsPresentRenderer.h"
#include "data/LoyaltySteps.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

namespace app {

using common::AnchorLayoutDataBuilder;
using common::Loose;

LoyaltyStepsCartPresentsPopup::LoyaltyStepsCartPresentsPopup(const QJsonObject& step)
    : BasePopup(Screens::POPUP_LOYALTY_STEPS_CART_PRESENTS), mStep(step)
{
    // A present chosen earlier starts out as the selected row; with none, mSelectedId stays empty,
    // which stands for no selection throughout this class.
    if (const std::optional<CartObject>& chosen = LoyaltySteps::selectedPresent())
        mSelectedId = chosen->id;
    setWidth(dialogWidth());
    open(true, true, platform::Quad::veil);
}

void LoyaltyStepsCartPresentsPopup::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(Assets::getQuad());
    setDropShadow(platform::DropShadow{});

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_TITLE_CENTER);
    mTitle->setWordWrap(true);
    mTitle->setText(
        common::LocaleManager::getTranslate(QStringLiteral("POPUP_LOYALTY_STEPS_CART_PRESENTS_TITLE")));
    mTitle->setLayoutData(AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());
    addChild(mTitle);

    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setVariableItemDimensions(true)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setClipContent(true);
    mList->setHasElasticEdges(false);
    // The list's own selection is off because the selected row is decided by mSelectedId and
    // passed to the renderers as the "selected" flag of each row.
    mList->setSelectable(false);
    if (const platform::Stage* stage = platform::Stage::current())
        mList->setMaxHeight(stage->height() * MAX_LIST_SHARE);
    mList->setItemRendererFactory([] { return new LoyaltyStepsPresentRenderer; });
    mList->setLayoutData(AnchorLayoutDataBuilder(EDGE, 0, NAN, 0).topAnchorDisplayObject(mTitle).build());
    // The handler expects the event's data to be a map and takes the tapped product from its "id",
    // the same key that showRows() writes.
    mList->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event& event) {
        row_triggeredHandler(event.data().toMap().value(QStringLiteral("id")).toString());
    });
    addChild(mList);

    mConfirm = new platform::Button;
    mConfirm->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mConfirm->setLabel(
        common::LocaleManager::getTranslate(QStringLiteral("POPUP_LOYALTY_STEPS_CART_PRESENTS_BUTTON")));
    mConfirm->setMinWidth(MIN_BUTTON_WIDTH);
    mConfirm->setLayoutData(
        AnchorLayoutDataBuilder(EDGE, NAN, EDGE, NAN, 0).topAnchorDisplayObject(mList).build());
    mConfirm->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { confirm(); });
    addChild(mConfirm);

    setBuilt();
    showRows();
}

// Replaces the whole data provider instead of changing single rows. With presents "a" and "b" and
// mSelectedId "b", the rows become {a, false} and {b, true}; a step without a "presents" array
// gives an empty list.
void LoyaltyStepsCartPresentsPopup::showRows()
{
    QVariantList rows;
    for (const QJsonValue present : mStep.value(QStringLiteral("presents")).toArray()) {
        const QString id = Loose::textOrEmpty(present[QStringLiteral("productId")]);
        rows.append(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("selected"), id == mSelectedId}});
    }
    mList->setDataProvider(std::make_shared<platform::ListCollection>(rows));
}

void LoyaltyStepsCartPresentsPopup::row_triggeredHandler(const QString& productId)
{
    if (isClosing())
        return;
    // Works as a toggle: with "a" selected, a tap on "b" selects "b", and a second tap on "b"
    // clears the selection.
    mSelectedId = productId == mSelectedId ? QString() : productId;
    showRows();
}

// Brings LoyaltySteps in line with mSelectedId first, then sends the event, then hides. The
// isClosing() guard keeps a second press from sending the event twice.
void LoyaltyStepsCartPresentsPopup::confirm()
{
    if (isClosing())
        return;
    // An unchanged choice keeps the chosen present; a new one replaces it; none drops it.
    if (mSelectedId.isEmpty()) {
        LoyaltySteps::setSelectedPresent(std::nullopt);
    } else if (!LoyaltySteps::selectedPresent() || LoyaltySteps::selectedPresent()->id != mSelectedId) {
        // Built only when the id differs from the stored one, so an unchanged choice keeps its
        // existing object with whatever else that holds. The new entry costs nothing, is marked as
        // a steps present and remembers the step it came from.
        CartObject present(QJsonObject{{"id", mSelectedId},
                                       {"isPresent", true},
                                       {"presentType", CartObject::PRESENT_TYPE_STEPS},
                                       {"stepId", mStep.value(QStringLiteral("id"))},
                                       {"price", 0}});
        present.amount = 1;
        LoyaltySteps::setSelectedPresent(present);
    }
    // Read back after the update, so the event carries what is now stored. When nothing is chosen,
    // the item is an invalid QVariant, and the event is still sent so that its receiver learns of
    // the removal.
    const std::optional<CartObject>& chosen = LoyaltySteps::selectedPresent();
    dispatchEventWith(
        common::CustomEvent::EVENT, false,
        QVariantMap{{QStringLiteral("operation"), Operations::ADD_LOYALTY_STEPS_PRESENT},
                    {QStringLiteral("screen"), Screens::CART},
                    {QStringLiteral("item"), chosen ? QVariant::fromValue(*chosen) : QVariant()}});
    hide();
}

} // namespace app

/*
 * Shows one variant as a row and keeps its check and the list's selection in step both ways. The
 * list's choice reaches the check through setSelected(), and a toggle of the check goes back to
 * the list through checkToggled().
 */
#include "controls/renderers/MultipleRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "models/MenuTileItem.h"
#include "models/VariantName.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"

#include <cmath>

namespace app {

using common::AnchorLayoutDataBuilder;

namespace {
constexpr qreal GAP = 8;
} // namespace

MultipleRenderer::MultipleRenderer()
    : mCheck(new platform::Check), mName(new platform::Label), mPrice(new platform::Label)
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setHeight(AppTheme::HEIGHT_BUTTON_QUIET);
    mCheck->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, 0, NAN, 0).build());
    mCheck->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { checkToggled(); });
    addChild(mCheck);
    mPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mPrice->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, NAN, NAN, NAN, 0).build());
    addChild(mPrice);
    mName->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    // Tied to the check and the price, so the name gets just the room between them, 8 from each,
    // whatever the price's width.
    mName->setLayoutData(AnchorLayoutDataBuilder(NAN, GAP, NAN, GAP, NAN, 0)
                             .leftAnchorDisplayObject(mCheck)
                             .rightAnchorDisplayObject(mPrice)
                             .build());
    addChild(mName);
    // Beside the check: the check toggles itself.
    auto* tap = new platform::TapRecognizer(this);
    tap->setZone([this](const QPointF& local) { return local.x() > mCheck->x() + mCheck->width(); });
}

void MultipleRenderer::setSelected(bool selected)
{
    // Set quietly: a CHANGE from here would run checkToggled() and write to the selection while
    // the list is still passing it on.
    mCheck->setSelectedQuietly(selected);
    LayoutGroupListItemRenderer::setSelected(selected);
}

void MultipleRenderer::commitData()
{
    const ProductObject variant = Place::getProductById(data().toString());
    // Translated first, so the variant's part is taken from the text in the user's language.
    mName->setText(VariantName::variant(common::LocaleManager::getTranslate(variant.name)));
    // A price that is not a number is shown as 0.
    mPrice->setText(MenuTileItem::money(std::isnan(variant.price) ? 0 : variant.price));
}

void MultipleRenderer::checkToggled()
{
    auto* list = qobject_cast<platform::List*>(owner());
    if (!list)
        return;
    // Unchecking clears the selection only if this row holds it, so a row that is not selected
    // cannot wipe another row's choice.
    if (mCheck->isSelected())
        list->setSelectedIndex(index());
    else if (isSelected())
        list->setSelectedIndex(-1);
}

} // namespace app

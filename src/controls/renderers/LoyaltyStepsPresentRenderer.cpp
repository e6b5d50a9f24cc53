/*
 * Puts a selection mark into a present row and, for each item, sets the mark from "selected" and
 * passes the product's "id" to showProduct.
 */
#include "controls/renderers/LoyaltyStepsPresentRenderer.h"

#include "platform/toolkit/Check.h"
#include "theme/AppTheme.h"

namespace app {

namespace {

platform::Check* selectionMark()
{
    auto* check = new platform::Check;
    check->setStyleName(AppTheme::STYLE_CHECK_LOYALTY_STEPS);
    // A tap on the mark is a tap on the row.
    check->setTouchable(false);
    // Validated here, before the mark is handed to the base constructor.
    check->validate();
    return check;
}

} // namespace

// Delegates so that one mark is made first and the same pointer reaches both the base and mCheck.
LoyaltyStepsPresentRenderer::LoyaltyStepsPresentRenderer() : LoyaltyStepsPresentRenderer(selectionMark()) {}

LoyaltyStepsPresentRenderer::LoyaltyStepsPresentRenderer(platform::Check* check)
    : PresentRowRenderer(check), mCheck(check)
{
}

void LoyaltyStepsPresentRenderer::commitData()
{
    const QVariantMap row = data().toMap();
    // A missing "selected" reads as false, so a reused row loses its former mark.
    mCheck->setSelectedQuietly(row.value(QStringLiteral("selected")).toBool());
    showProduct(row.value(QStringLiteral("id")).toString());
}

} // namespace app

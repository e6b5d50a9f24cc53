/*
 * Builds a row of three parts, the texts, the price and the arrow, and fills it from an order. The
 * layouts place everything, so commitData() only sets texts and the status.
 */
#include "controls/renderers/ProfileOrderRenderer.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"
#include "controls/components/CardSkin.h"
#include "controls/components/OrderStatusLabel.h"
#include "models/MenuTileItem.h"
#include "models/OrderModel.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

void ProfileOrderRenderer::initialize()
{
    setLayout(common::HorizontalLayoutBuilder()
                  .setPadding(EDGE)
                  .setGap(GAP)
                  .setVerticalAlign(platform::VerticalAlign::Middle)
                  .build());
    setBackgroundSkin(new CardSkin);

    auto* texts = new platform::LayoutGroup;
    texts->setLayout(common::VerticalLayoutBuilder()
                         .setGap(GAP / 2)
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .build());
    // The texts take the width that the price and the arrow leave, which pushes those two to the
    // right edge.
    texts->setLayoutData(std::make_shared<platform::LinearLayoutData>(100));
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mTitle->setWordWrap(true);
    texts->addChild(mTitle);
    mStatus = new OrderStatusLabel;
    mStatus->setWordWrap(true);
    texts->addChild(mStatus);
    addChild(texts);

    mPrice = new platform::Label;
    mPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRICE);
    addChild(mPrice);

    auto* arrow = new platform::Image(Assets::arrowToRightTexture);
    arrow->setColor(AppTheme::color(ColorName::primary));
    addChild(arrow);

    // The recognizer is bound to the row by its constructor, so no member keeps it.
    new platform::TapRecognizer(this);
}

void ProfileOrderRenderer::commitData()
{
    // mTitle stands for all the labels: initialize() makes them together.
    if (!mTitle)
        return;
    const OrderModel order = data().value<OrderModel>();
    // An order with the id 125 gives three lines: "#125", the date and the delivery name.
    mTitle->setText(u'#' + order.id + u'\n' + common::DateTime::getDateStringFromTimeStamp(order.created) +
                    u'\n' + order.deliveryName);
    // The status label is given the delivery's id along with the status.
    mStatus->setStatus(order.status, order.deliveryId);
    // The price is turned into a number first, as money() formats the sum.
    mPrice->setText(MenuTileItem::money(common::Loose::toReal(order.price)));
}

} // namespace app

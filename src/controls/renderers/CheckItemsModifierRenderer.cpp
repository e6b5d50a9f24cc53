/*
 * Shows one modifier of a check item, with its name and amount on the left and its total on the
 * right. The constructor fills both labels once from the option, with sumOf giving the total; draw
 * then places them for the current width.
 */
#include "controls/renderers/CheckItemsModifierRenderer.h"

#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/Place.h"
#include "models/MenuTileItem.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "values/Patterns.h"

namespace app {

using common::LocaleManager;
using common::Loose;

CheckItemsModifierRenderer::CheckItemsModifierRenderer(const QJsonObject& option)
    : mName(new platform::Label), mPrice(new platform::Label)
{
    const QString id = Loose::textOrEmpty(option.value("id"));
    const QString name =
        LocaleManager::getTranslate(Loose::textOrEmpty(Place::getItem(id, Place::PRODUCT_TYPE)["name"]));
    QString text = LocaleManager::getTranslate(QStringLiteral("renderer_check_items_modifier"));
    text = Patterns::replaceFirst(text, Patterns::NAME, name);
    text = Patterns::replaceFirst(text, Patterns::AMOUNT, Loose::toText(option.value("amount")));
    mName->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mName->setWordWrap(true);
    mName->setText(text);
    addChild(mName);
    mPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_GRAY);
    mPrice->setText(MenuTileItem::money(sumOf(option)));
    addChild(mPrice);
}

// A dPrice other than 0 takes the place of price, and a productAmount of 0 counts as 1. Price 1.5,
// amount 2 and productAmount 3 give 9; with a dPrice of 0.5 the result is 3.
double CheckItemsModifierRenderer::sumOf(const QJsonObject& option)
{
    const double dPrice = Loose::toReal(option.value("dPrice"));
    const double unit = dPrice != 0 ? dPrice : Loose::toReal(option.value("price"));
    const qint32 productAmount = Loose::toInt(option.value("productAmount"));
    return unit * Loose::toInt(option.value("amount")) * (productAmount != 0 ? productAmount : 1);
}

void CheckItemsModifierRenderer::draw()
{
    // The name gets its width before the group validates it: shaping wrapped text is dear.
    mPrice->validate();
    // The price is measured first because the name gets what is left: at width 300 a price 60 wide
    // leaves 232 after the gap of 8. The maximum with 0 keeps a narrow row from giving a negative
    // width.
    mPrice->setPos(width() - mPrice->width(), 0);
    mName->setWidth(std::max<qreal>(0, width() - mPrice->width() - 8));
    mName->resetHeight();
    mName->validate();
    mName->setPos(0, 0);
    // The taller label sets the row's height, so a wrapped name is not cut to the price's single
    // line.
    setHeight(std::max(mName->height(), mPrice->height()));
    LayoutGroup::draw();
}

} // namespace app

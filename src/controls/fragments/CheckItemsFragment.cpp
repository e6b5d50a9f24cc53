/*
 * Turns a check into rows and lays them out with content made on demand. setData keeps the check,
 * commitData converts it through rowsFor and hands the results to the pooled renderers, and the
 * layout pass it asks for places them. A scroll or resize of the scroller found in addedToStage
 * asks for another pass when a row near the view is still empty. Heights of rows without content
 * are estimates, so the rows below them can shift once content is made.
 */
#include "controls/fragments/CheckItemsFragment.h"

#include "common/utils/Loose.h"
#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/CheckItemsModifierRenderer.h"
#include "controls/renderers/CheckItemsRenderer.h"
#include "data/Place.h"
#include "data/User.h"
#include "models/MenuTileItem.h"
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "platform/engine/TiledImage.h"
#include "platform/toolkit/Scroller.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/DeliveryType.h"

namespace app {

using common::LocaleManager;

namespace {

QString lineTitle(const CheckDetails::Line& line)
{
    return common::To::price(line.amount) + QStringLiteral("x ") +
           LocaleManager::getTranslate(Place::getProductById(line.id).name);
}

CheckRow summaryRow(const char* key, const QString& price, bool separated = false)
{
    CheckRow row;
    row.title = LocaleManager::getTranslate(QString::fromLatin1(key));
    row.price = price;
    row.isSeparated = separated;
    return row;
}

} // namespace

CheckItemsFragment::CheckItemsFragment(qreal width)
    : mBackground(Assets::getQuad(AppTheme::color(ColorName::screen_check_bg))),
      mBottom(new platform::TiledImage(Assets::checkBackgroundTexture))
{
    setWidth(width);
    addChild(mBackground);
    mBottom->setColor(AppTheme::color(ColorName::screen_check_bg));
    addChild(mBottom);
}

QList<CheckRow> CheckItemsFragment::rowsFor(const CheckDetails& check, int deliveryKind)
{
    QList<CheckRow> rows;
    for (const CheckDetails::Line& line : check.products) {
        CheckRow row;
        row.title = lineTitle(line);
        row.price = MenuTileItem::money(line.dPrice * line.amount);
        // With price 300, dPrice 250 and amount 2 the row shows 500 as its price and 600 as its
        // comment; when price is not above dPrice the comment stays empty.
        if (line.price > line.dPrice)
            row.comment = MenuTileItem::money(line.price * line.amount);
        row.amount = line.amount;
        row.modifiers = line.modifiers;
        row.isBold = true;
        row.isSeparated = true;
        rows.append(row);
    }
    for (const CheckDetails::Line& line : check.presents) {
        CheckRow row;
        row.title = lineTitle(line);
        row.price = common::To::price(line.dPrice * line.amount);
        row.amount = line.amount;
        row.isBold = true;
        row.isSeparated = true;
        row.isPresent = true;
        rows.append(row);
    }
    rows.append(
        summaryRow("SCREEN_CHECK_ITEMS_TITLE_PRICE_WITHOUT_DISCOUNT", MenuTileItem::money(check.basket)));
    if (check.discount != 0)
        rows.append(summaryRow("SCREEN_CHECK_ITEMS_TITLE_DISCOUNT", MenuTileItem::money(check.discount)));
    // Stays 0 unless a courier order has a delivery price of its own. Delivery that is free or set
    // by the manager shows a text and adds nothing to the total, and other delivery kinds get no
    // delivery row.
    double countedDelivery = 0;
    if (deliveryKind == DeliveryType::COURIER) {
        QString value;
        if (check.deliveryIsSetByManager) {
            value = LocaleManager::getTranslate(
                QStringLiteral("screen_check_items_value_price_delivery_set_by_manager"));
        } else if (check.delivery == 0) {
            value =
                LocaleManager::getTranslate(QStringLiteral("screen_check_items_value_price_delivery_free"));
        } else {
            value = MenuTileItem::money(check.delivery);
            countedDelivery = check.delivery;
        }
        rows.append(summaryRow("SCREEN_CHECK_ITEMS_TITLE_PRICE_DELIVERY", value, true));
    }
    // A basket of 1000 with a discount of 100 and a counted delivery of 150 totals 1050; with the
    // delivery set by the manager it is 900.
    CheckRow total = summaryRow("SCREEN_CHECK_ITEMS_TITLE_PRICE_TOTAL",
                                MenuTileItem::money(check.basket - check.discount + countedDelivery));
    total.isBold = true;
    total.isColored = true;
    rows.append(total);
    return rows;
}

void CheckItemsFragment::setData(const CheckDetails& check)
{
    mCheck = check;
    commitData();
}

void CheckItemsFragment::commitData()
{
    if (!mCheck)
        return;
    // An upper bound: the discount and delivery rows are optional, so rowsFor can return up to two
    // rows fewer, and the loop below hides the surplus. A new kind of summary row needs
    // SUMMARY_ROWS raised, or the pool can be too short and the last row, the total, is left out.
    const qsizetype wanted = mCheck->products.size() + mCheck->presents.size() + SUMMARY_ROWS;
    while (mPool.size() < wanted) {
        auto* row = new CheckItemsRenderer;
        addChild(row);
        mPool.append(row);
    }
    // The delivery kind is read from User at each commit, so a changed kind reaches the receipt
    // only through another commitData.
    const QList<CheckRow> rows = rowsFor(*mCheck, common::Loose::toInt(User::delivery().value("id")));
    for (qsizetype index = 0; index < mPool.size(); ++index) {
        CheckItemsRenderer* row = mPool[index];
        const bool used = index < rows.size();
        if (used)
            row->setData(rows[index]);
        row->setVisible(used);
        row->setIncludeInLayout(used);
    }
    invalidate(Invalidation::Layout);
}

QList<CheckItemsRenderer*> CheckItemsFragment::shownRows() const
{
    QList<CheckItemsRenderer*> shown;
    for (CheckItemsRenderer* row : mPool)
        if (row->isVisible())
            shown.append(row);
    return shown;
}

void CheckItemsFragment::addedToStage()
{
    LayoutGroup::addedToStage();
    // Added to the stage again, the panel keeps the scroller it has and does not subscribe twice.
    if (mScroller)
        return;
    // Climbs to the nearest scroller among the ancestors and stops there.
    for (platform::DisplayObject* up = parentObject(); up && !mScroller; up = up->parentObject())
        mScroller = qobject_cast<platform::Scroller*>(up);
    if (!mScroller)
        return;
    for (const QString& type : {platform::Event::SCROLL, platform::Event::RESIZE})
        mScroller->addEventListener(type, this, [this](platform::Event&) {
            // A pass is asked for only when it has content to make, so scrolling over finished
            // rows causes no layout work from here.
            if (hasEmptyRowInView())
                invalidate(Invalidation::Layout);
        });
}

QRectF CheckItemsFragment::areaInView() const
{
    const platform::DisplayObject* frame = mScroller;
    if (!frame)
        frame = stage();
    // Off the stage the area is empty and intersects nothing, so no row gets its content yet.
    if (!frame)
        return {};
    // A view 600 high that maps to y 1000 gives an area from 700 to 1900.
    const QRectF area = mapRectFromItem(frame, QRectF(QPointF(), frame->size()));
    // Half a view ahead on either side, so that a glide finds its rows made.
    return area.adjusted(0, -area.height() / 2, 0, area.height() / 2);
}

bool CheckItemsFragment::hasEmptyRowInView() const
{
    // Relies on the row positions and heights of the last layout pass.
    const QRectF area = areaInView();
    for (const CheckItemsRenderer* row : mPool)
        if (row->isVisible() && !row->hasContent() && row->bounds().intersects(area))
            return true;
    return false;
}

void CheckItemsFragment::draw()
{
    LayoutGroup::draw();
    updateChildrenLayout();
}

void CheckItemsFragment::updateChildrenLayout()
{
    const QRectF area = areaInView();
    qreal y = MARGIN;
    for (CheckItemsRenderer* row : shownRows()) {
        row->setWidth(width());
        // The row is tested at the y reached so far with its estimated height, since its real
        // height is unknown before its content exists. A row that already has content skips the
        // test.
        if (!row->hasContent() && QRectF(0, y, width(), row->expectedHeight(mOptionHeight)).intersects(area))
            row->makeContent();
        if (row->hasContent()) {
            // Validated before its height is read, because y advances by that height. The option
            // height taken here also sharpens the estimates of the empty rows that follow.
            row->validate();
            if (!row->options().isEmpty())
                mOptionHeight = row->options().constFirst()->height();
        } else {
            row->setHeight(row->expectedHeight(mOptionHeight));
        }
        row->setPos(0, y);
        y += row->height();
    }
    y += MARGIN;
    mBackground->setSize(width(), y);
    // The bottom edge overlaps the background by one point, so that no seam shows between the two.
    mBottom->setPos(0, y - 1);
    mBottom->setWidth(width());
    setHeight(mBottom->y() + mBottom->height());
}

} // namespace app

/*
 * Shows one line of an order: a square picture at the left, the name above the price, and the
 * amount in a round badge at the right. The commit only fills in the content; draw() places it,
 * since the badge and the room for the texts depend on the row's width.
 */
#include "controls/renderers/OrderDetailsProductRenderer.h"

#include "common/utils/Loose.h"
#include "common/utils/To.h"
#include "common/utils/managers/CacheManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CachedPicture.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

#include <QJsonObject>

namespace app {

using common::Loose;

namespace {
constexpr qreal SIDE = 16;
constexpr qreal GAP = 8;
} // namespace

OrderDetailsProductRenderer::OrderDetailsProductRenderer()
    : mPicture(new CachedPicture(CachedPicture::PlaceholderFit::Width)), mName(new platform::Label),
      mPrice(new platform::Label), mBadge(new platform::LayoutGroup), mAmount(new platform::Label)
{
    setHeight(HEIGHT);
    mPicture->setSize(HEIGHT, HEIGHT);
    addChild(mPicture);
    mName->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    addChild(mName);
    mPrice->setStyleName(AppTheme::STYLE_LABEL_REGULAR_PRICE);
    addChild(mPrice);
    auto* circle = new platform::Image(Assets::circleTexture);
    circle->setSize(BADGE, BADGE);
    circle->setColor(AppTheme::color(ColorName::primary));
    mBadge->addChild(circle);
    mAmount->setStyleName(AppTheme::STYLE_LABEL_REGULAR_WHITE_MIDDLE_CENTER);
    // As large as the circle, so the centred style puts the number in its middle.
    mAmount->setSize(BADGE, BADGE);
    mBadge->addChild(mAmount);
    mBadge->setSize(BADGE, BADGE);
    // Touches on the badge are left to the row.
    mBadge->setTouchable(false);
    addChild(mBadge);
}

void OrderDetailsProductRenderer::commitData()
{
    // Data that is not a map gives an empty object, and a missing key an undefined value, so the
    // Loose readers below decide what an incomplete line shows.
    const QJsonObject line = QJsonObject::fromVariantMap(data().toMap());
    common::ImageModel picture;
    picture.source = Loose::toText(line.value("image")["preview"]);
    mPicture->setModel(picture);
    mName->setText(Loose::textOrEmpty(line.value("name")));
    mPrice->setText(common::To::price(Loose::toReal(line.value("price"))) + u' ' +
                    common::LocaleManager::getTranslate(Place::currencyName()));
    mAmount->setText(QString::number(Loose::toInt(line.value("amount"))));
}

void OrderDetailsProductRenderer::draw()
{
    LayoutGroupListItemRenderer::draw();
    const qreal text = HEIGHT + SIDE;
    mBadge->setPos(width() - SIDE - BADGE, (HEIGHT - BADGE) / 2);
    // What is left between picture and badge: the width less HEIGHT, BADGE and 40 for the gaps. A
    // row too narrow for that gives 0, never a negative width.
    const qreal room = std::max<qreal>(mBadge->x() - GAP - text, 0);
    mName->setMaxWidth(room);
    mPrice->setMaxWidth(room);
    // Validated after the widths are capped, because the price's height is needed to end it 8
    // above the row's bottom.
    mName->validate();
    mPrice->validate();
    mName->setPos(text, GAP);
    mPrice->setPos(text, HEIGHT - GAP - mPrice->height());
}

void OrderDetailsProductRenderer::dispose()
{
    // The picture's model still names the source here, so its bitmap is dropped from the cache
    // before the base class disposes of the row.
    common::CacheManager::removeBitmap(mPicture->model().source);
    LayoutGroupListItemRenderer::dispose();
}

} // namespace app

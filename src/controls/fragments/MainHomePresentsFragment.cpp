/*
 * Fills a fixed row of tiles from the front of the presents order and turns taps into operation
 * events. The data given to setData supplies only the title; the presents are read from
 * PresentsOrder at each commit that goes through. Each tile's record carries its present and its
 * index, and the tap listener reads both back to build the event. Button and tiles send through
 * the same method.
 */
#include "controls/fragments/MainHomePresentsFragment.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ShadowedCard.h"
#include "controls/renderers/MainHomePresentRenderer.h"
#include "data/PresentsOrder.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"

namespace app {

MainHomePresentsFragment::MainHomePresentsFragment(qreal width) : HomeSection(width) {}

MainHomePresentsFragment::~MainHomePresentsFragment() = default;

qreal MainHomePresentsFragment::tileSide(qreal width)
{
    // Two tiles and three gaps fill the width: for 320 it is (320 - 24) / 2 = 148.
    return (width - 3 * GAP) / 2;
}

void MainHomePresentsFragment::build()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    addChild(mTitle);
    mButton = new platform::Button;
    mButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mButton->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        send({{QStringLiteral("operation"), Operations::PRESENTS}});
    });
    addChild(mButton);
    mCard = std::make_unique<ShadowedCard>(this);

    mTiles = new platform::List;
    mTiles->setLayout(
        common::HorizontalLayoutBuilder().setGap(GAP).setPadding(GAP).useVirtualLayout(false).build());
    // The tiles are sized to fit the row exactly, so there is nothing to scroll to.
    mTiles->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mTiles->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    mTiles->setSelectable(false);
    mTiles->setClipContent(false);
    const qreal side = tileSide(width());
    // The side is captured by value, because the factory is called after this method has returned.
    mTiles->setItemRendererFactory([side] { return new MainHomePresentRenderer(side); });
    mTiles->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event& event) {
        const QVariantMap tile = event.data().toMap();
        // The keys and the stored type must match what commitData puts into the records, or the
        // value comes out as a default ProductObject.
        const auto present = tile.value(QStringLiteral("present")).value<ProductObject>();
        send({{QStringLiteral("operation"), Operations::PRESENT},
              {QStringLiteral("item"), QVariantMap{{QStringLiteral("id"), present.id},
                                                   {QStringLiteral("index"), tile.value("index")}}}});
    });
    addChild(mTiles);
}

void MainHomePresentsFragment::setData(const QVariantMap& data)
{
    mData = data;
    mHasData = true;
    commitData();
}

void MainHomePresentsFragment::commitData()
{
    // Data set while the section is hidden or not built is kept, and a later commit shows it.
    if (!isBuilt() || !mHasData || !isVisible())
        return;
    mTitle->setText(mData.value(QStringLiteral("title")).toString());
    mButton->setLabel(
        common::LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_HOME_PRESENTS_BUTTON")));
    const QList<ProductObject> presents = PresentsOrder::ofPlace();
    QVariantList shown;
    // With fewer presents than SHOWN the loop ends early: one present gives one tile, none gives
    // an empty list. The index is also the place in the whole order, as the tiles are taken from
    // its start.
    for (int index = 0; index < std::min<int>(SHOWN, presents.size()); ++index)
        shown.append(QVariantMap{{QStringLiteral("present"), QVariant::fromValue(presents.at(index))},
                                 {QStringLiteral("index"), index}});
    mTiles->setDataProvider(std::make_shared<platform::ListCollection>(shown));
    invalidate(Invalidation::Layout);
}

void MainHomePresentsFragment::draw()
{
    if (!mTitle)
        return;
    // The button is measured first, since its width limits the title and its height sets where the
    // card begins.
    mButton->validate();
    mButton->setPos(width() - mButton->width(), 0);
    // With a width of 320 and a button 100 wide, the title gets 220 - 8 = 212. A very wide button
    // leaves it 0, not a negative width.
    mTitle->setMaxWidth(std::max<qreal>(0, mButton->x() - GAP));
    mTitle->validate();
    mTitle->setPos(0, (mButton->height() - mTitle->height()) / 2);
    const qreal top = mButton->height() + GAP;
    // For a width of 320 the row is 148 + 16 = 164 high, which leaves one gap above and below the
    // tiles.
    const qreal rowHeight = tileSide(width()) + 2 * GAP;
    mTiles->setPos(0, top);
    mTiles->setSize(width(), rowHeight);
    mCard->place(QRectF(0, top, width(), rowHeight));
    saveMeasurements(width(), top + rowHeight);
}

void MainHomePresentsFragment::send(const QVariantMap& data)
{
    dispatchEventWith(common::CustomEvent::EVENT, false, data);
}

} // namespace app

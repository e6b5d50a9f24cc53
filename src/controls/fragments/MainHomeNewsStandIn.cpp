/*
 * Shows a plain quad with the first news item's name in place of a moving carousel. The list given
 * to setData is kept, commitData turns it into texts, and draw lays the title, the quad and the
 * centred name out from the section's width. A tap on the quad reads the kept list at that moment,
 * so it sends the item that is first by then.
 */
#include "controls/fragments/MainHomeNewsStandIn.h"

#include "common/utils/managers/LocaleManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

#include <cmath>

namespace app {

using common::LocaleManager;

namespace {
constexpr qreal GAP = 8;
// The carousel's page area: as wide as the card's inside, 250 / 720 of that high.
constexpr qreal PAGE_RATIO = 250.0 / 720.0;
} // namespace

MainHomeNewsStandIn::MainHomeNewsStandIn(qreal width) : HomeSection(width) {}

void MainHomeNewsStandIn::build()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    addChild(mTitle);
    mCard = Assets::getQuad(AppTheme::color(ColorName::gray_middle));
    addChild(mCard);
    mName = new platform::Label;
    mName->setStyleName(AppTheme::STYLE_LABEL_TITLE_CENTER);
    // The label lies over the card, and touches on it have to reach the card's recognizer.
    mName->setTouchable(false);
    addChild(mName);
    new platform::TapRecognizer(mCard);
    // The first news item stands for the carousel's page.
    mCard->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        // With an empty list there is no record to send, and first() must not be called.
        if (!mNews.isEmpty())
            dispatchEventWith(platform::Event::TRIGGERED, false, mNews.first().toVariant());
    });
}

void MainHomeNewsStandIn::setData(const QList<NewsObject>& news)
{
    mNews = news;
    commitData();
}

void MainHomeNewsStandIn::commitData()
{
    if (!isBuilt())
        return;
    mTitle->setText(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_HOME_NEWS_TITLE")));
    mName->setText(mNews.isEmpty() ? QString() : LocaleManager::getTranslate(mNews.first().name));
    invalidate(Invalidation::Layout);
}

void MainHomeNewsStandIn::draw()
{
    if (!mTitle)
        return;
    mTitle->setWidth(width());
    mTitle->validate();
    // A width of 320 gives floor(304 * 250 / 720) = 105 for the page and 105 + 16 = 121 for the
    // card.
    const qreal page = std::floor((width() - 2 * GAP) * PAGE_RATIO);
    mCard->setPos(0, mTitle->height() + GAP);
    mCard->setSize(width(), page + 2 * GAP);
    // Two gaps stay free on each side, matching the x set below.
    mName->setWidth(width() - 4 * GAP);
    mName->validate();
    mName->setPos(2 * GAP, mCard->y() + (mCard->height() - mName->height()) / 2);
    saveMeasurements(width(), mCard->y() + mCard->height());
}

} // namespace app

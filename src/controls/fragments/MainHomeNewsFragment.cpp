/*
 * Runs an endless carousel with two page renderers that swap roles. One is the current page at x
 * 0, the other waits just right of the clipped area, already filled with the next news item. The
 * control path is a loop: commitData resets both pages, scheduleSlide waits, slide moves the
 * incoming page in, and slid swaps the roles and schedules again. The two handles hold the wait
 * and the movement, so that either can be cancelled.
 */
#include "controls/fragments/MainHomeNewsFragment.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ShadowedCard.h"
#include "controls/renderers/NewsRenderer.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "theme/AppTheme.h"

#include <cmath>

namespace app {

MainHomeNewsFragment::MainHomeNewsFragment(qreal width) : HomeSection(width) {}

MainHomeNewsFragment::~MainHomeNewsFragment() = default;

QSizeF MainHomeNewsFragment::pageSize() const
{
    // A section 320 wide gives a page 304 wide and floor(304 * 250 / 720) = 105 high.
    const qreal width = this->width() - 2 * GAP;
    return {width, std::floor(width * PAGE_RATIO)};
}

void MainHomeNewsFragment::build()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    addChild(mTitle);
    mCard = std::make_unique<ShadowedCard>(this);
    mArea = new platform::LayoutGroup;
    mArea->setClipsChildren(true);
    addChild(mArea);
    for (NewsRenderer*& page : mPages) {
        page = new NewsRenderer;
        page->setSize(pageSize().width(), pageSize().height());
        page->addEventListener(platform::Event::TRIGGERED, this, [this, page](platform::Event&) {
            // A page without a news item holds an invalid variant, and a tap on it sends nothing.
            if (page->data().isValid())
                dispatchEventWith(platform::Event::TRIGGERED, false, page->data());
        });
        mArea->addChild(page);
    }
}

void MainHomeNewsFragment::setData(const QList<NewsObject>& news)
{
    mNews = news;
    mHasData = true;
    commitData();
}

void MainHomeNewsFragment::commitData()
{
    // Data that comes too early stays in mNews until a later commit finds the section built and
    // visible.
    if (!isBuilt() || !mHasData || !isVisible())
        return;
    // A restart stops a slide on its way.
    mSliding.cancel();
    mCurrent = 0;
    mIndex = 0;
    currentPage()->setX(0);
    incomingPage()->setX(pageSize().width());
    mArea->addChild(incomingPage());
    mTitle->setText(common::LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_HOME_NEWS_TITLE")));
    show(currentPage(), 0);
    // Index -1 is outside the list, so show clears the waiting page.
    show(incomingPage(), mNews.size() >= 2 ? 1 : -1);
    if (mNews.size() >= 2)
        scheduleSlide();
    invalidate(Invalidation::Layout);
}

void MainHomeNewsFragment::show(NewsRenderer* page, int index)
{
    page->setData(index >= 0 && index < mNews.size() ? QVariant(mNews.at(index).toVariant()) : QVariant());
}

void MainHomeNewsFragment::scheduleSlide()
{
    // A wait already running is kept, so that no second one starts beside it.
    if (!mPendingSlide.isActive())
        mPendingSlide = platform::DelayedCall::after(this, STAY_SECONDS, [this] { slide(); });
}

void MainHomeNewsFragment::slide()
{
    // The list may have shrunk to one item or none during the wait.
    if (mNews.size() < 2)
        return;
    mSliding = platform::Tween::to(incomingPage(), SLIDE_SECONDS, {{"x", 0}},
                                   {.onComplete = [this] { slid(); }, .owner = this});
}

void MainHomeNewsFragment::slid()
{
    mCurrent = 1 - mCurrent;
    // With three items, index 2 becomes (2 + 1) % 3 = 0, and the waiting page then gets item 1.
    mIndex = (mIndex + 1) % int(mNews.size());
    currentPage()->setX(0);
    incomingPage()->setX(pageSize().width());
    // Adding the page again puts it in front, so that it slides in over the current one.
    mArea->addChild(incomingPage());
    show(incomingPage(), (mIndex + 1) % int(mNews.size()));
    scheduleSlide();
}

void MainHomeNewsFragment::draw()
{
    if (!mTitle)
        return;
    mTitle->setWidth(width());
    mTitle->validate();
    const QSizeF page = pageSize();
    const QRectF card(0, mTitle->height() + GAP, width(), page.height() + 2 * GAP);
    mCard->place(card);
    mArea->setPos(GAP, card.y() + GAP);
    mArea->setSize(page.width(), page.height());
    saveMeasurements(width(), card.bottom());
}

void MainHomeNewsFragment::dispose()
{
    mPendingSlide.cancel();
    mSliding.cancel();
    HomeSection::dispose();
}

} // namespace app

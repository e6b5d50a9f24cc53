/*
 * Puts a card list, a busy indicator and an empty block into one tab and carries the list's scroll
 * position from one life of the tab to the next. A subclass calls build() first, since the other
 * steps work on the children it makes, then reports its state through showStatus() and calls
 * restoreKeptScroll() after filling the rows.
 */
#include "controls/screens/ProfileListTabPage.h"

#include "common/controls/ClIndicator.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "controls/fragments/MenuScreenEmptyFragment.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/ListCollection.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Constants.h"

namespace app {

namespace {
constexpr qreal EDGE = 16;
constexpr int INDICATOR_FPS = 17;
const QString SCROLL = QStringLiteral("verticalScrollPosition");
} // namespace

void ProfileListTabPage::build(const Parts& parts)
{
    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setPadding(EDGE)
                         .setGap(EDGE / 2)
                         .useVirtualLayout(!parts.everyRow)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    mList->setSelectable(false);
    mList->setClipContent(false);
    mList->setItemRendererFactory(parts.renderer);
    // The list gets an empty collection at once, so that a subclass can read its length or fill it
    // without a null check.
    mList->setDataProvider(std::make_shared<platform::ListCollection>());
    addChild(mList);

    mIndicator = new common::ClIndicator(Assets::loaderAtlas(), QStringLiteral("loader_"),
                                         AppTheme::color(ColorName::primary), INDICATOR_FPS);
    addChild(mIndicator);

    mEmpty = new MenuScreenEmptyFragment(parts.emptyPicture, parts.emptyMessageKey);
    addChild(mEmpty);
    setBuilt();
}

void ProfileListTabPage::draw()
{
    mList->setSize(width(), height());
    mEmpty->setSize(width(), height());
    // Validating brings the indicator's size up to date before it is centred: in a tab 400 wide,
    // an indicator 40 wide lands at x 180.
    mIndicator->validate();
    mIndicator->setPos((width() - mIndicator->width()) / 2, (height() - mIndicator->height()) / 2);
}

void ProfileListTabPage::showStatus(bool loading, bool listed)
{
    mIndicator->setVisible(loading);
    mList->setVisible(listed);
    mEmpty->setVisible(!loading && !listed);
}

void ProfileListTabPage::restoreKeptScroll()
{
    // A fill during the wait leaves the pending call alone, so repeated fills do not push the
    // restore back.
    if (!hasEntry() || !entry().contains(SCROLL) || mRestore.isActive())
        return;
    mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS, [this] {
        mRestore = {};
        mList->scrollToPosition(0, entry().value(SCROLL).toDouble());
        setEntry(QVariantMap());
    });
}

void ProfileListTabPage::dispose()
{
    // The pending call uses mList, so it is cancelled before disposal. The position is read ahead
    // of the base class's dispose(), while the list is still there; a tab never built has no list
    // and leaves the entry alone.
    mRestore.cancel();
    if (isBuilt())
        setEntry(QVariantMap{{SCROLL, mList->verticalScrollPosition()}});
    ProfileTabPage::dispose();
}

} // namespace app

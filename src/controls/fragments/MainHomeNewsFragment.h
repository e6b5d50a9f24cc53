#pragma once

#include "controls/fragments/HomeSection.h"
#include "models/NewsObject.h"
#include "platform/engine/AnimationHandle.h"

#include <QList>

#include <array>
#include <memory>

namespace platform {
class Label;
class LayoutGroup;
} // namespace platform

namespace app {

class NewsRenderer;
class ShadowedCard;

// The home page's news carousel: a title over a shadowed card whose page area (the width less
// 16, 250 / 720 of that high, clipping) slides through the news it is given, in their order,
// one every 3.4 s: 3 s after a page settles, the next one slides in from the right over it in
// 0.4 s, and after the last comes the first. Every commit (a new list while visible, or being
// made visible) starts again from the first news, stopping a slide on its way; one news item
// stands still. A tap on a page sends TRIGGERED with that page's news record.
class MainHomeNewsFragment : public HomeSection
{
    Q_OBJECT
public:
    static constexpr qreal GAP = 8;
    static constexpr qreal PAGE_RATIO = 250.0 / 720.0;
    static constexpr double STAY_SECONDS = 3;
    static constexpr double SLIDE_SECONDS = 0.4;

    explicit MainHomeNewsFragment(qreal width);
    ~MainHomeNewsFragment() override;

    void setData(const QList<NewsObject>& news);
    void commitData() override;

    QSizeF pageSize() const;
    NewsRenderer* currentPage() const { return mPages[mCurrent]; }
    NewsRenderer* incomingPage() const { return mPages[1 - mCurrent]; }
    // The news item the current page shows.
    int index() const { return mIndex; }
    bool isSlidePending() const { return mPendingSlide.isActive(); }

    void dispose() override;

protected:
    void build() override;
    void draw() override;

private:
    void scheduleSlide();
    void slide();
    void slid();
    // The page shows the news item at the index, or nothing outside the list.
    void show(NewsRenderer* page, int index);

    QList<NewsObject> mNews;
    bool mHasData = false;
    platform::Label* mTitle = nullptr;
    std::unique_ptr<ShadowedCard> mCard;
    platform::LayoutGroup* mArea = nullptr;
    std::array<NewsRenderer*, 2> mPages{};
    int mCurrent = 0;
    int mIndex = 0;
    platform::AnimationHandle mPendingSlide;
    platform::AnimationHandle mSliding;
};

} // namespace app

#pragma once

#include "controls/screens/BaseScreen.h"
#include "models/NewsObject.h"
#include "platform/engine/AnimationHandle.h"

#include <memory>

namespace platform {
class Label;
class ProgressBar;
class ScrollContainer;
} // namespace platform

namespace app {

class CachedPicture;
class ShadowedCard;

// The news page ("newsScreen"): one news item on a shadowed card in a scrolling column: its
// large picture (as high as its proportions give, 0.75 of its width without a size) with a thin
// bar while it loads, its name and its description. Its data is the item's record; its kept
// state {data, verticalScrollPosition} brings the same item back at the same place 0.1 s after
// the commit of the page built again.
class NewsScreen : public BaseScreen
{
    Q_OBJECT
public:
    static constexpr qreal GAP = 16;
    static constexpr qreal INSET = 8;
    static constexpr qreal BAR_HEIGHT = 4;
    static constexpr qreal HEIGHT_WITHOUT_SIZE = 0.75;
    static constexpr double RESTORE_SECONDS = 0.1;

    NewsScreen();
    ~NewsScreen() override;

    void commitData() override;
    platform::ScreenProperties screenProperties() const override;

    platform::ScrollContainer* column() const { return mColumn; }
    CachedPicture* picture() const { return mPicture; }
    platform::ProgressBar* progressBar() const { return mBar; }
    platform::Label* nameLabel() const { return mName; }
    platform::Label* textLabel() const { return mText; }

protected:
    void initialize() override;
    void draw() override;

private:
    void progressed(qint64 loaded, qint64 total);
    void layoutCard();

    platform::ScrollContainer* mColumn = nullptr;
    platform::LayoutGroup* mContent = nullptr;
    std::unique_ptr<ShadowedCard> mCard;
    platform::ProgressBar* mBar = nullptr;
    CachedPicture* mPicture = nullptr;
    platform::Label* mName = nullptr;
    platform::Label* mText = nullptr;
    platform::AnimationHandle mRestore;
};

} // namespace app

#pragma once

#include "common/controls/renderers/BaseListItemRenderer.h"

#include <memory>

namespace platform {
class Label;
} // namespace platform

namespace app {

class CachedPicture;
class NewsTimeBadge;
class ShadowedCard;

// A row of the news tab: the news item's title over a shadowed card that holds its preview
// picture (8 px in from the card's edges, as high as the picture's proportions give, 0.3 of its
// width without a size) with the time badge in its lower left corner. Its data is the item's
// record (NewsObject::toVariant); only the card is the tap target, so a tap on the title does
// nothing.
class MainNewsRenderer : public common::BaseListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal INSET = 8;
    static constexpr qreal HEIGHT_WITHOUT_SIZE = 0.3;

    MainNewsRenderer();
    ~MainNewsRenderer() override;

    platform::Label* titleLabel() const { return mTitle; }
    CachedPicture* picture() const { return mPicture; }
    NewsTimeBadge* badge() const { return mBadge; }
    QRectF cardBox() const { return mCardBox; }

protected:
    void commitData() override;
    void updateChildrenLayout() override;

private:
    platform::Label* mTitle;
    std::unique_ptr<ShadowedCard> mCard;
    CachedPicture* mPicture;
    NewsTimeBadge* mBadge;
    QRectF mCardBox;
};

} // namespace app

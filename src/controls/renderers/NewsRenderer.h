#pragma once

#include "common/controls/renderers/BaseListItemRenderer.h"

namespace app {

class CachedPicture;
class NewsTimeBadge;

// A page of the home page's news carousel, of the size the carousel gives it: the news item's
// preview picture over the whole page (the placeholder at its own size, at most 0.75 of the
// page's height) and the time badge in the lower left corner. Its data is the item's record
// (NewsObject::toVariant), or nothing for an empty page; the whole page sends TRIGGERED on a
// tap.
class NewsRenderer : public common::BaseListItemRenderer
{
    Q_OBJECT
public:
    NewsRenderer();

    CachedPicture* picture() const { return mPicture; }
    NewsTimeBadge* badge() const { return mBadge; }

protected:
    void commitData() override;
    void updateChildrenLayout() override;

private:
    CachedPicture* mPicture;
    NewsTimeBadge* mBadge;
};

} // namespace app

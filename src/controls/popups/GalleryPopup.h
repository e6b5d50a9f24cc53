#pragma once

#include "common/controls/popups/BasePopup.h"
#include "platform/engine/AnimationHandle.h"

#include <QJsonArray>

namespace platform {
class List;
} // namespace platform

namespace app {

// The full-screen gallery of a restaurant ("galleryPopup"): over a black overlay faded to 0.8,
// a sideways pager of the point's gallery pictures (GalleryRenderer pages one stage wide) that
// opens at the tapped thumbnail. A tap on a page closes it, and so does the back key while no
// other pop-up lies above it. Opening is reported to usage analytics. Made with the card's
// record {id, index, arr}.
class GalleryPopup : public common::BasePopup
{
    Q_OBJECT
public:
    static constexpr qreal OVERLAY_ALPHA = 0.8;
    static constexpr double JUMP_SECONDS = 0.05;

    explicit GalleryPopup(const QVariantMap& record);

    void commitData();
    platform::List* pager() const { return mPager; }

protected:
    void initialize() override;

private:
    QJsonArray mItems;
    int mIndex = 0;
    platform::List* mPager = nullptr;
    platform::AnimationHandle mJump;
};

} // namespace app

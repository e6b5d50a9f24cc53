/*
 * Lays out a rating row by sharing its width between a title and a star bar; the title's key is
 * kept so that it can be set before the controls exist.
 */
#include "controls/fragments/OrderReviewFragment.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/RatingBar.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

#include <cmath>

namespace app {

OrderReviewFragment::OrderReviewFragment() = default;

void OrderReviewFragment::setTitle(const QString& title)
{
    mTitleKey = title;
    if (mTitle)
        mTitle->setText(common::LocaleManager::getTranslate(mTitleKey));
}

int OrderReviewFragment::value() const
{
    return mStars ? mStars->value() : 0;
}

void OrderReviewFragment::initialize()
{
    setLayout(common::HorizontalLayoutBuilder()
                  .setGap(GAP)
                  .setVerticalAlign(platform::VerticalAlign::Middle)
                  .build());
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mTitle->setWordWrap(true);
    addChild(mTitle);
    mStars = new RatingBar;
    addChild(mStars);
    // Applies a key that was given before the label existed.
    setTitle(mTitleKey);
}

void OrderReviewFragment::draw()
{
    const qreal row = explicitWidth();
    // Needs a width set from outside, and runs before the base draw so that the layout uses the
    // new widths. A row of 400 gives the title 120 and the stars 400 * 0.7 - 24 = 256; a row of 30
    // would give -3, which is raised to 0.
    if (!std::isnan(row) && isInvalid(Invalidation::Size)) {
        mTitle->setWidth(row * TITLE_SHARE);
        mStars->setWidth(std::max<qreal>(row * (1 - TITLE_SHARE) - GAP, 0));
    }
    LayoutGroup::draw();
}

} // namespace app

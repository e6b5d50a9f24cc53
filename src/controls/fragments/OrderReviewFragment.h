#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Label;
}

namespace app {

class RatingBar;

// One rating row of the order review: its title at the left, wrapped in 30 % of the row, and
// the star strip in the rest. 0 until the guest touches the stars, then 1 to 5.
class OrderReviewFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal TITLE_SHARE = 0.3;
    static constexpr qreal GAP = 24;

    OrderReviewFragment();

    // The title, a translation key.
    void setTitle(const QString& title);
    int value() const;

    platform::Label* titleLabel() const { return mTitle; }
    RatingBar* stars() const { return mStars; }

protected:
    void initialize() override;
    void draw() override;

private:
    QString mTitleKey;
    platform::Label* mTitle = nullptr;
    RatingBar* mStars = nullptr;
};

} // namespace app

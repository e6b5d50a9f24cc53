#pragma once

#include "models/CheckRow.h"
#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

class CheckItemsModifierRenderer;

// One receipt row: the title at the left, the price at the right in the style its flags
// name, the price before discount just left of it, the row's option lines under the title
// and a dotted line at the bottom when separated. A present row shows the present picture
// before its title and the points picture before its price.
class CheckItemsRenderer : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal MIN_TITLE_HEIGHT = 24;

    CheckItemsRenderer();

    const CheckRow& data() const { return mRow; }
    void setData(const CheckRow& row);

    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* priceLabel() const { return mPrice; }
    platform::Label* commentLabel() const { return mComment; }
    platform::Image* presentIcon() const { return mPresentIcon; }
    platform::Image* pointsIcon() const { return mPointsIcon; }
    platform::Image* separator() const { return mDots; }
    QList<CheckItemsModifierRenderer*> options() const { return mOptions; }

    // The price style for the two flags.
    static QString priceStyle(bool isBold, bool isColored);

protected:
    void draw() override;

private:
    CheckRow mRow;
    platform::Label* mTitle;
    platform::Label* mPrice;
    platform::Label* mComment;
    platform::Image* mPresentIcon;
    platform::Image* mPointsIcon;
    platform::Image* mDots;
    QList<CheckItemsModifierRenderer*> mOptions;
};

} // namespace app

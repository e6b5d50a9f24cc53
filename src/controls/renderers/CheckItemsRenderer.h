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
//
// A row is made empty: its texts, pictures and option lines are made when it first comes near
// the view (makeContent), as making them for a long check's every row would take frames.
class CheckItemsRenderer : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal MIN_TITLE_HEIGHT = 24;

    CheckItemsRenderer();

    const CheckRow& data() const { return mRow; }
    void setData(const CheckRow& row);

    bool hasContent() const { return mTitle != nullptr; }
    void makeContent();
    // The height of the row with a one-line title and option lines of the given height, what a
    // row without content takes.
    qreal expectedHeight(qreal optionHeight) const;

    // The price style for the two flags.
    static QString priceStyle(bool isBold, bool isColored);

    // Null while the row has no content.
    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* priceLabel() const { return mPrice; }
    platform::Label* commentLabel() const { return mComment; }
    platform::Image* presentIcon() const { return mPresentIcon; }
    platform::Image* pointsIcon() const { return mPointsIcon; }
    platform::Image* separator() const { return mDots; }
    QList<CheckItemsModifierRenderer*> options() const { return mOptions; }

protected:
    void draw() override;

private:
    // Shows the record in the content.
    void fill();

    CheckRow mRow;
    platform::Label* mTitle = nullptr;
    platform::Label* mPrice = nullptr;
    platform::Label* mComment = nullptr;
    platform::Image* mPresentIcon = nullptr;
    platform::Image* mPointsIcon = nullptr;
    platform::Image* mDots = nullptr;
    QList<CheckItemsModifierRenderer*> mOptions;
};

} // namespace app

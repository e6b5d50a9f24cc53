#pragma once

#include "platform/engine/Texture.h"
#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Label;
}

namespace app {

// A block of the profile's information tab: a title over a white card with a shadow, whose
// rows stack in a column; a row may lead with a 24 x 24 icon in the accent colour.
class TitledCardFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;
    static constexpr qreal GAP = 8;
    static constexpr qreal ICON_SIZE = 24;

    platform::Label* titleLabel() const { return mTitle; }

protected:
    TitledCardFragment();

    void setTitleText(const QString& text);
    platform::LayoutGroup* card() const { return mCard; }
    // A row of the card: the icon, then the part, which takes the rest of the width.
    platform::LayoutGroup* addIconRow(const platform::Texture& icon, platform::DisplayObject* part);

private:
    platform::Label* mTitle;
    platform::LayoutGroup* mCard;
};

} // namespace app

#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Label;
}

namespace app {

// A card of the check screen: a white panel with a soft shadow, its title first and its
// parts stacked under it.
class CheckPanelFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal PADDING = 16;
    static constexpr qreal GAP = 8;

    platform::Label* titleLabel() const { return mTitle; }
    void setTitle(const QString& title);

protected:
    CheckPanelFragment();

private:
    platform::Label* mTitle;
};

} // namespace app

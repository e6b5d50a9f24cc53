#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// A row of a time wheel: its text ("Mon, 31 Mar", "08") centred. A row the wheel's test
// refuses is greyed on a light grey ground and can still be turned to.
class TimeSpinnerRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 8;

    void setItemEnabled(bool enabled) override;
    bool isItemEnabled() const { return mEnabled; }
    platform::Label* label() const { return mLabel; }

protected:
    void initialize() override;
    void commitData() override;

private:
    void applyEnabled();

    bool mEnabled = true;
    platform::Image* mBackground = nullptr;
    platform::Label* mLabel = nullptr;
};

} // namespace app

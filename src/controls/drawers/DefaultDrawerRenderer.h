#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// A row of the search drawer: the entry's "name" (its translation when it is a key with one),
// on the primary colour at a fifth of its strength for the current choice ("isSelected"),
// never for a street (an entry with a "cityId"). A tap triggers the row.
class DefaultDrawerRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;
    static constexpr qreal SELECTED_ALPHA = 0.2;

    static platform::StyleProviderSlot& globalStyleProvider();

    platform::Label* title() const { return mTitle; }
    // Whether the row shows its entry as the current choice.
    bool isMarked() const;

protected:
    platform::StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void initialize() override;
    void commitData() override;

private:
    platform::Image* mBackground = nullptr;
    platform::Label* mTitle = nullptr;
};

} // namespace app

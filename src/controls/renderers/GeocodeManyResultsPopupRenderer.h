#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

namespace platform {
class Check;
class Label;
} // namespace platform

namespace app {

// A row of the geocoding results: a radio at the left and the result's "formatted_address"
// beside it, wrapped. A tap anywhere on the row selects it; the radio shows the row's
// selection, and toggling the radio itself selects or deselects the row.
class GeocodeManyResultsPopupRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal MIN_HEIGHT = 40;
    static constexpr qreal TEXT_LEFT = 32;
    static constexpr qreal TEXT_GAP = 4;

    void setSelected(bool selected) override;

    platform::Check* radio() const { return mRadio; }
    platform::Label* address() const { return mAddress; }

protected:
    void initialize() override;
    void commitData() override;

private:
    void radioChanged();

    platform::Check* mRadio = nullptr;
    platform::Label* mAddress = nullptr;
};

} // namespace app

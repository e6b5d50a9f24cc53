#pragma once

#include "common/controls/renderers/BaseListItemRenderer.h"

namespace app {

// An icon button of the share pop-up: 40 by 40, showing its item's "icon" (a Texture) as its
// skin; a tap sends TRIGGERED. Its item's "id" is its list owner's business.
class SharedButtonRenderer : public common::BaseListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal SIZE = 40;
    static platform::StyleProviderSlot& globalStyleProvider();

protected:
    platform::StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void initialize() override;
    void commitData() override;
    bool hitsOwnArea() const override { return true; }
};

} // namespace app

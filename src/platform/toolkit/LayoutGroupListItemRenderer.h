#pragma once

#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/ListItemRendererOf.h"

namespace platform {

// A list row built as a layout group (optional layout and background skin) that fills its
// children from its item in commitData(), run whenever its data changed. Serves plain and
// grouped lists, for items and for group headers alike. Setting the selection sends CHANGE.
class LayoutGroupListItemRenderer : public ListItemRendererOf<LayoutGroup>
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    bool isSelected() const override { return mSelected; }
    void setSelected(bool selected) override;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    // Fills the children from data(); nothing here.
    virtual void commitData() {}
    void draw() override;

private:
    bool mSelected = false;
};

} // namespace platform

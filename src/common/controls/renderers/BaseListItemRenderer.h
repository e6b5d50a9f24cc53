#pragma once

#include "platform/toolkit/ListItemRendererOf.h"

#include <QPointer>

namespace platform {
class TapRecognizer;
} // namespace platform

namespace common {

// The minimal list item renderer: a bare control that keeps its item, index, owner, factory
// id and selection, and turns validation into two hooks: commitData() when the data changed
// since the last draw, then updateChildrenLayout() on every draw. A new selection sends
// CHANGE. A subclass that makes _trigger on itself sends TRIGGERED on a tap, which the
// owning list reports with the item.
class BaseListItemRenderer : public platform::ListItemRendererOf<platform::Control>
{
    Q_OBJECT
public:
    platform::TapRecognizer* _trigger = nullptr;

    bool isSelected() const override { return _isSelected; }
    void setSelected(bool selected) override;

    // The background skin, behind everything else; a replaced one is disposed.
    platform::DisplayObject* defaultSkin() const { return _defaultSkin; }
    void setDefaultSkin(platform::DisplayObject* skin) { replaceSkin(_defaultSkin, skin); }

    bool isBuilt() const { return _isBuilt; }
    void setIsBuilt(bool built) { _isBuilt = built; }

protected:
    virtual void commitData() {}
    virtual void updateChildrenLayout() {}
    void draw() override;

private:
    bool _isSelected = false;
    QPointer<platform::DisplayObject> _defaultSkin;
    bool _isBuilt = false;
};

} // namespace common

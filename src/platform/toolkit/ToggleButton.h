#pragma once

#include "platform/toolkit/Button.h"

namespace platform {

class ToggleGroup;

// A button that is selected or not. A tap toggles the selection (when it is a toggle) and
// sends CHANGE after TRIGGERED; in a toggle group the group decides. While selected it shows
// its selected icon and format where it has them.
class ToggleButton : public Button
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    explicit ToggleButton(const QString& label = QString());

    bool isSelected() const { return mSelected; }
    // Sends CHANGE when the selection changes.
    virtual void setSelected(bool selected);
    // The same without CHANGE: a selection made by code that is not the guest's change.
    void setSelectedQuietly(bool selected);

    bool isToggle() const { return mToggle; }
    void setToggle(bool toggle) { mToggle = toggle; }

    DisplayObject* defaultSelectedIcon() const { return mSelectedIcon; }
    void setDefaultSelectedIcon(DisplayObject* icon);
    void setSelectedTextFormat(const std::optional<TextFormat>& format);

    ToggleGroup* toggleGroup() const;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void trigger() override;
    bool showsSelected() const override { return mSelected; }
    DisplayObject* currentIcon() const override;
    const TextFormat& currentTextFormat() const override;
    QList<DisplayObject*> otherIcons() const override { return {mSelectedIcon.data()}; }

private:
    friend class ToggleGroup;

    bool applySelection(bool selected);

    bool mSelected = false;
    bool mToggle = true;
    QPointer<DisplayObject> mSelectedIcon;
    std::optional<TextFormat> mSelectedTextFormat;
    QPointer<ToggleGroup> mGroup;
};

} // namespace platform

#pragma once

#include "platform/engine/Texture.h"
#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class ToggleButton;
class ToggleGroup;
} // namespace platform

namespace app {

// A row of toggle buttons that share its width, one of which is always selected. The buttons are
// remade from entries that differ from the shown ones; a selection by the guest sends CHANGE,
// one by code does not.
class ToggleRow : public platform::LayoutGroup
{
    Q_OBJECT
public:
    struct Entry
    {
        QString label;
        platform::Texture icon; // none for a label alone

        bool operator==(const Entry&) const = default;
    };
    static constexpr qreal GAP = 8;
    static constexpr qreal HEIGHT = 40;
    static constexpr qreal ICON_HEIGHT = 72;
    static constexpr qreal ICON = 32;

    ToggleRow();

    void setEntries(const QList<Entry>& entries);
    int selectedIndex() const;
    // Quietly.
    void setSelectedIndex(int index);
    int count() const { return int(mButtons.size()); }
    platform::ToggleButton* buttonAt(int index) const { return mButtons.value(index); }

protected:
    void draw() override;
    void childResized(platform::DisplayObject* child) override;

private:
    void paintIcons();
    void arrange();

    platform::ToggleGroup* mGroup;
    QList<platform::ToggleButton*> mButtons;
    QList<Entry> mEntries;
    bool mQuiet = false;
    bool mArranging = false;
};

} // namespace app

#pragma once

#include "platform/engine/EventDispatcher.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace platform {

class ToggleButton;

// Keeps at most one of its toggle buttons selected, and exactly one while a selection is
// required (the default): the first item added is selected, and a tap on the selected item
// keeps it selected. Sends CHANGE when the selected index changes.
class ToggleGroup : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    explicit ToggleGroup(QObject* parent = nullptr);
    ~ToggleGroup() override;

    void addItem(ToggleButton* item);
    void removeItem(ToggleButton* item);
    void removeAllItems();
    int numItems() const { return int(mItems.size()); }
    ToggleButton* itemAt(int index) const;
    int itemIndex(const ToggleButton* item) const;

    int selectedIndex() const { return mSelectedIndex; }
    // -1 selects nothing, unless a selection is required.
    void setSelectedIndex(int index);
    ToggleButton* selectedItem() const { return itemAt(mSelectedIndex); }

    bool isSelectionRequired() const { return mSelectionRequired; }
    void setSelectionRequired(bool required);

private:
    friend class ToggleButton;

    void itemTriggered(ToggleButton* item);
    void itemSelectionChanged(ToggleButton* item);
    void select(int index);

    QList<QPointer<ToggleButton>> mItems;
    int mSelectedIndex = -1;
    bool mSelectionRequired = true;
    bool mUpdating = false;
};

} // namespace platform

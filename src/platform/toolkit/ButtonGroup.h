#pragma once

#include "platform/toolkit/Alignment.h"
#include "platform/toolkit/Button.h"

#include <QVariantList>

#include <functional>

namespace platform {

// A row (or column) of buttons, one per entry of its data, in order. An entry is a map with
// "label" and optionally "isEnabled" and, for toggle buttons, "isSelected". A tap on a button
// sends TRIGGERED from the group with the entry as its data. Every button gets the custom
// button style name, the last one the custom last-button name when there are two or more; a
// button that gets neither and has no name from its factory is named
// DEFAULT_CHILD_STYLE_NAME_BUTTON.
class ButtonGroup : public Control
{
    Q_OBJECT
public:
    static inline const QString DEFAULT_CHILD_STYLE_NAME_BUTTON = QStringLiteral("button-group-button");
    static StyleProviderSlot& globalStyleProvider();

    ButtonGroup();

    const QVariantList& dataProvider() const { return mEntries; }
    void setDataProvider(const QVariantList& entries);
    void setButtonFactory(std::function<Button*()> factory);
    void setCustomButtonStyleName(const QString& name);
    void setCustomLastButtonStyleName(const QString& name);

    Qt::Orientation direction() const { return mDirection; }
    void setDirection(Qt::Orientation direction);
    void setGap(qreal gap);
    HorizontalAlign horizontalAlign() const { return mHorizontalAlign; }
    void setHorizontalAlign(HorizontalAlign align);
    VerticalAlign verticalAlign() const { return mVerticalAlign; }
    void setVerticalAlign(VerticalAlign align);
    // All buttons of one size, sharing the group's length.
    void setDistributeButtonSizes(bool distribute);
    bool stacksWhenCrowded() const { return mStacksWhenCrowded; }
    // A row wider than the group may be stands as a column instead, each button at its own
    // size and aligned as in the row, so that no button leaves the group's box.
    void setStacksWhenCrowded(bool stacks);

    int numButtons() const { return int(mButtons.size()); }
    Button* buttonAt(int index) const;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;

private:
    void rebuild();
    void layoutButtons();
    // The row of buttons, with gaps and paddings, is wider than the group may be.
    bool isRowCrowded() const;
    void buttonTriggered(Event& event);

    QVariantList mEntries;
    std::function<Button*()> mFactory;
    QString mButtonStyleName;
    QString mLastButtonStyleName;
    QList<QPointer<Button>> mButtons;
    Qt::Orientation mDirection = Qt::Vertical;
    bool mStacksWhenCrowded = false;
    qreal mGap = 0;
    HorizontalAlign mHorizontalAlign = HorizontalAlign::Justify;
    VerticalAlign mVerticalAlign = VerticalAlign::Justify;
    bool mDistribute = false;
};

} // namespace platform

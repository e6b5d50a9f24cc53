#pragma once

#include "platform/toolkit/Control.h"

#include <QVariantList>

#include <functional>

namespace platform {

class ToggleButton;
class ToggleGroup;

// A row of tabs, one per entry of its data; exactly one is selected. An entry is a map with
// "label" and optionally "icon" (a Texture). The tabs are the bar's first children, in order,
// so that decorations added later lie above them. Tabs are made by the tab factory and named
// the custom tab style name (DEFAULT_CHILD_STYLE_NAME_TAB when none). Sends CHANGE when the
// selected index changes, by a tap or by code.
class TabBar : public Control
{
    Q_OBJECT
public:
    static inline const QString DEFAULT_CHILD_STYLE_NAME_TAB = QStringLiteral("tab-bar-tab");
    static StyleProviderSlot& globalStyleProvider();

    TabBar();

    const QVariantList& dataProvider() const { return mEntries; }
    void setDataProvider(const QVariantList& entries);
    void setTabFactory(std::function<ToggleButton*()> factory);
    void setCustomTabStyleName(const QString& name);
    // Every tab as wide as the others, together filling the bar (the default).
    void setDistributeTabSizes(bool distribute);
    void setGap(qreal gap);

    int selectedIndex() const;
    void setSelectedIndex(int index);
    int numTabs() const { return int(mTabs.size()); }
    ToggleButton* tabAt(int index) const;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;

private:
    void rebuild();
    void layoutTabs();

    QVariantList mEntries;
    std::function<ToggleButton*()> mFactory;
    QString mTabStyleName;
    bool mDistribute = true;
    qreal mGap = 0;
    QList<QPointer<ToggleButton>> mTabs;
    ToggleGroup* mGroup;
    int mPendingIndex = 0;
    bool mRebuilding = false;
};

} // namespace platform

#pragma once

#include "controls/screens/MainTabPage.h"

#include <functional>

namespace platform {
class DisplayObject;
class List;
} // namespace platform

namespace app {

// A tab page that is one vertical list of cards filling the tab (the news and about tabs): rows
// at the full width with 16 around and between them, the app's fast deceleration. The page
// keeps the list's scroll position in its entry of the tab state when it goes.
class MainTabListPage : public MainTabPage
{
    Q_OBJECT
public:
    static constexpr qreal GAP = 16;

    platform::List* list() const { return mList; }
    bool isRestorePending() const { return isScrollRestorePending(); }

    void dispose() override;

protected:
    MainTabListPage(const QString& id, std::function<platform::DisplayObject*()> rowFactory);

    // Makes the list, then marks the page built and commits.
    void initialize() override;
    void draw() override;

private:
    std::function<platform::DisplayObject*()> mRowFactory;
    platform::List* mList = nullptr;
};

} // namespace app

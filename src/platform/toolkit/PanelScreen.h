#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/ScrollPolicy.h"

#include <functional>
#include <memory>

namespace platform {

class DeviceKeyHandlers;
class Header;
class Layout;
class ScrollContainer;

// A screen with a header along its top and scrolling content below it. The header is made by
// the header factory and named the custom header style name, both usually set by the screen's
// own style, when the screen is first drawn. Children added to the screen go into its content.
// It has no background of its own; while on the stage its back and menu handlers take the
// device's keys.
class PanelScreen : public Control
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    PanelScreen();

    void setHeaderFactory(std::function<Header*()> factory);
    const QString& customHeaderStyleName() const { return mHeaderStyleName; }
    void setCustomHeaderStyleName(const QString& name);
    // Null until the screen was first drawn.
    Header* header() const { return mHeader; }
    void setTitle(const QString& title);

    Layout* layout() const;
    void setLayout(std::shared_ptr<Layout> layout);
    void setHorizontalScrollPolicy(ScrollPolicy policy);
    void setVerticalScrollPolicy(ScrollPolicy policy);
    ScrollContainer* content() const { return mContent; }

    DisplayObject* addChildAt(DisplayObject* child, int index) override;
    void removeChild(DisplayObject* child, bool dispose = false) override;
    int numChildren() const override;
    DisplayObject* childAt(int index) const override;

    void setBackButtonHandler(std::function<void()> handler);
    void setMenuButtonHandler(std::function<void()> handler);

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;

private:
    std::function<Header*()> mHeaderFactory;
    QString mHeaderStyleName;
    QString mTitle;
    Header* mHeader = nullptr;
    ScrollContainer* mContent;
    DeviceKeyHandlers* mKeys;
};

} // namespace platform

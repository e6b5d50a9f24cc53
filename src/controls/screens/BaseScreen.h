#pragma once

#include "common/events/ApiEvent.h"
#include "platform/engine/Texture.h"
#include "platform/toolkit/PanelScreen.h"
#include "platform/toolkit/ScreenProperties.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace platform {
class Button;
class Header;
class Label;
class LayoutGroup;
class MovieClip;
class StackScreenNavigator;
} // namespace platform

namespace app {

// The base of every screen with an app bar. It builds the bar from a list of operations
// ("BACK", "menu", "CART", "CLEAR"), keeps the cart's price and item badge, turns taps on the
// bar and the device's back and menu keys into operation events with the sender id
// "baseScreen", and offers the hooks through which the main controller, the cart and the
// screen stack reach the active screen. Every hook must be safe to call again and do nothing
// before the screen is built (_isBuilt, set by the screen at the end of its build step).
class BaseScreen : public platform::PanelScreen, public platform::RestorableScreen
{
    Q_OBJECT
public:
    BaseScreen();
    ~BaseScreen() override;

    // Builds the app bar from the operations, in their order; other entries are skipped.
    void enableAppbarButtons(const QStringList& value);
    // The title, never wider than the room the bar's buttons leave.
    void setTitle(const QString& title);
    // The app's logo in place of the title.
    void showLogo();
    // The cart group's price text; refreshes the badge.
    void setPrice(const QString& price);
    // The cart's total as the price text, followed directly by the translated currency name
    // ("12.50rub"); empty for an empty cart.
    void setPriceFromCart();
    // The badge: the products and presents in the cart; hidden at 0.
    void setAmount();
    // The cart icon's animation, once; not during a screen transition.
    void animateCart();
    bool isCartEnabled() const;
    // The app bar's count of units in the cart; null without a cart button.
    platform::Label* cartCounter() const;
    // The content's height under the app bar.
    qreal HEIGHT() const;

    // The record the screen shows; setting it commits it.
    const QVariant& data() const { return _data; }
    void setData(const QVariant& data);

    // Hooks.
    virtual void commitData() {}
    // What the screen wants back when it returns, asked just before another screen covers it.
    virtual platform::ScreenProperties screenProperties() const { return {}; }
    const platform::ScreenProperties& restoredProperties() const { return _restoredProperties; }
    void setRestoredProperties(const platform::ScreenProperties& properties) override;
    virtual void api_eventHandler(const common::ApiEvent& event) { Q_UNUSED(event); }
    virtual void cart_eventHandler() {}
    virtual void gpsManager_eventHandler(const QJsonObject& result) { Q_UNUSED(result); }

    QVariant _data;
    bool _isBuilt = false;

protected:
    void initialize() override;
    // Applies a kept scroll position and forgets the kept state; the screen's own business.
    virtual void restoreProperties() {}
    // Sends "BACK" when isBackAllowed.
    virtual void back_triggeredHandler();
    // No pop-up but toasts and loyalty-step hints is open: an open one takes the key.
    bool isBackAllowed() const;
    // The stack the screen is in; null outside one.
    platform::StackScreenNavigator* navigator() const;

    platform::Header* header() const { return mHeader; }

private:
    void menuTriggered();
    void send(const QString& operation);
    platform::Button* appbarButton(QPointer<platform::Button>& slot, const QString& style,
                                   const platform::Texture& icon, std::function<void()> action);
    void buildCartGroup();
    void applyItems();
    void applyTitleWidth();

    QPointer<platform::Button> mBackButton;
    QPointer<platform::Button> mMenuButton;
    QPointer<platform::Button> mCartButton;
    QPointer<platform::LayoutGroup> mCartGroup;
    QPointer<platform::Label> mCartPrice;
    QPointer<platform::Label> mCartCounter;
    QPointer<platform::Button> mClearButton;
    platform::Header* mHeader = nullptr;
    platform::Label* mTitle = nullptr;
    QPointer<platform::MovieClip> mCartAnimation;
    QList<platform::DisplayObject*> mLeftItems;
    QList<platform::DisplayObject*> mRightItems;
    QList<platform::DisplayObject*> mCenterItems;
    platform::ScreenProperties _restoredProperties;
};

} // namespace app

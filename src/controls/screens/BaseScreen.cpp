/*
 * Gives screens their app bar: its buttons, the cart with price and counter, the title and the
 * logo. The items can be chosen before the header exists, so they are collected in lists that
 * applyItems() hands over, either at once or when the header factory runs. Presses end in send(),
 * which dispatches the operation for others to carry out. The cart's price and amount are shown
 * only while the cart is among the right items.
 */
#include "controls/screens/BaseScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/LoyaltyStepsInfoBubble.h"
#include "data/Cart.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/engine/MovieClip.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Header.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/PopUpManager.h"
#include "platform/toolkit/StackScreenNavigator.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QSet>

namespace app {

using common::AnchorLayoutDataBuilder;

namespace {
constexpr int CART_FPS = 36;
constexpr qreal BADGE_SIZE = 16;
constexpr QRgb BADGE_COLOR = 0xD04A43;
// The room the title leaves per button on its wider side.
constexpr qreal BUTTON_ROOM = 80;

// A display object can be disposed while its pointer is still set, so both are checked. A null
// pointer fails the cast and counts as not alive.
bool alive(const QObject* object)
{
    const auto* displayed = qobject_cast<const platform::DisplayObject*>(object);
    return displayed && !displayed->isDisposed();
}

} // namespace

BaseScreen::BaseScreen() = default;

BaseScreen::~BaseScreen()
{
    // The header takes the app bar's items when it is made, at the first drawing; a screen that
    // goes before that still holds them.
    if (mHeader)
        return;
    // A set, because a button is usually both in a list and in its own member and must be deleted
    // once.
    QSet<platform::DisplayObject*> items;
    for (const auto* list : {&mLeftItems, &mRightItems, &mCenterItems})
        items.unite(QSet<platform::DisplayObject*>(list->begin(), list->end()));
    // Buttons dropped from the lists by a later enableAppbarButtons() are still held by these
    // members.
    for (platform::DisplayObject* made :
         std::initializer_list<platform::DisplayObject*>{mBackButton, mMenuButton, mClearButton, mCartGroup})
        if (made)
            items.insert(made);
    for (platform::DisplayObject* item : std::as_const(items))
        if (!item->parentObject())
            delete item;
}

void BaseScreen::initialize()
{
    // The factory runs later than this method. Items set until then reach the header through its
    // applyItems().
    setHeaderFactory([this] {
        mHeader = new platform::Header;
        mTitle = mHeader->titleRenderer();
        applyItems();
        return mHeader;
    });
}

// Commits at once, and also when the data is equal to the last.
void BaseScreen::setData(const QVariant& data)
{
    _data = data;
    commitData();
}

void BaseScreen::setRestoredProperties(const platform::ScreenProperties& properties)
{
    _restoredProperties = properties;
}

// Replaces the whole choice of buttons, while the centre items stay. Each side follows the order
// of the list, and an unknown entry is skipped.
void BaseScreen::enableAppbarButtons(const QStringList& value)
{
    // Cleared first, so that a list without BACK or MENU leaves no handler from an earlier one.
    setBackButtonHandler({});
    setMenuButtonHandler({});
    mLeftItems.clear();
    mRightItems.clear();
    for (const QString& entry : value) {
        if (entry == Operations::BACK) {
            mLeftItems.append(appbarButton(mBackButton, AppTheme::STYLE_BUTTON_APPBAR,
                                           Assets::appbarBackTexture, [this] { back_triggeredHandler(); }));
            // Takes the same path as the button, so isBackAllowed() decides for both.
            setBackButtonHandler([this] { back_triggeredHandler(); });
        } else if (entry == Operations::MENU) {
            mLeftItems.append(appbarButton(mMenuButton, AppTheme::STYLE_BUTTON_APPBAR,
                                           Assets::appbarMenuTexture, [this] { menuTriggered(); }));
            setMenuButtonHandler([this] { menuTriggered(); });
        } else if (entry == Operations::CART) {
            buildCartGroup();
            mRightItems.append(mCartGroup);
        } else if (entry == Operations::CLEAR) {
            mRightItems.append(appbarButton(mClearButton, AppTheme::STYLE_BUTTON_APPBAR,
                                            Assets::appbarClearTexture, [this] { send(Operations::CLEAR); }));
        }
    }
    applyItems();
}

// Style, icon and action count only when the button is made; a living one is returned unchanged.
// The slot is passed by reference so that it remembers the new button.
platform::Button* BaseScreen::appbarButton(QPointer<platform::Button>& slot, const QString& style,
                                           const platform::Texture& icon, std::function<void()> action)
{
    if (alive(slot))
        return slot;
    slot = new platform::Button;
    slot->setStyleName(style);
    slot->setHasLabelTextRenderer(false);
    slot->setDefaultIcon(new platform::Image(icon));
    slot->addEventListener(platform::Event::TRIGGERED, this, [action](platform::Event&) { action(); });
    return slot;
}

// Each part is checked by itself and only a lost one is made again, so repeated calls keep the
// price already shown. The counter is hidden until setAmount() finds something in the cart.
void BaseScreen::buildCartGroup()
{
    if (!alive(mCartGroup)) {
        mCartGroup = new platform::LayoutGroup;
        mCartGroup->setLayout(std::make_shared<platform::AnchorLayout>());
    }
    if (!alive(mCartAnimation))
        mCartAnimation = new platform::MovieClip(Assets::cartAnimationTextures(), CART_FPS);
    mCartAnimation->setLoop(false);
    if (!alive(mCartButton)) {
        mCartButton = new platform::Button;
        mCartButton->setStyleName(AppTheme::STYLE_BUTTON_APPBAR_CART);
        mCartButton->setHasLabelTextRenderer(false);
        mCartButton->setDefaultIcon(mCartAnimation);
        mCartButton->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, NAN, 0).build());
        mCartButton->addEventListener(platform::Event::TRIGGERED, this,
                                      [this](platform::Event&) { send(Operations::CART); });
    }
    if (!alive(mCartPrice)) {
        mCartPrice = new platform::Label;
        mCartPrice->setStyleName(AppTheme::STYLE_LABEL_APPBAR_PRICE);
        // Centred at its own width: a total wider than the button widens the group, so that the
        // bar keeps it whole.
        mCartPrice->setLayoutData(AnchorLayoutDataBuilder(0, NAN, 0, NAN, 0).build());
        // The price lies over the button; untouchable, it leaves the tap to the button below.
        mCartPrice->setTouchable(false);
    }
    if (!alive(mCartCounter)) {
        mCartCounter = new platform::Label;
        mCartCounter->setStyleName(AppTheme::STYLE_LABEL_APPBAR_AMOUNT);
        mCartCounter->setLayoutData(AnchorLayoutDataBuilder(4, 0).build());
        auto* circle = new platform::Image(Assets::circleTexture);
        circle->setColor(BADGE_COLOR);
        mCartCounter->setBackgroundSkin(circle);
        mCartCounter->setPaddingBottom(2);
        mCartCounter->setPaddingTop(-1);
        mCartCounter->setSize(BADGE_SIZE, BADGE_SIZE);
        mCartCounter->setTouchable(false);
    }
    mCartCounter->setVisible(false);
    mCartCounter->setIncludeInLayout(false);
    // Already there, they are only moved.
    mCartGroup->addChild(mCartButton);
    // Added after the button, so that the price and then the counter lie above it.
    mCartGroup->addChild(mCartPrice);
    mCartGroup->addChild(mCartCounter);
}

void BaseScreen::applyItems()
{
    // Nothing is lost by returning: the lists stay, and the header factory calls this again.
    if (!mHeader)
        return;
    mHeader->setLeftItems(mLeftItems);
    mHeader->setRightItems(mRightItems);
    mHeader->setCenterItems(mCenterItems);
    applyTitleWidth();
}

void BaseScreen::setTitle(const QString& title)
{
    PanelScreen::setTitle(title);
    applyTitleWidth();
}

void BaseScreen::applyTitleWidth()
{
    if (!mHeader)
        return;
    // The title is centred, so the fuller side has to be kept free on both. With one button on the
    // left and two on the right, a stage 360 wide leaves 360 - 2 * 80 = 200.
    const qreal buttons = std::max(mLeftItems.size(), mRightItems.size());
    mHeader->setTitleMaxWidth(common::Device::stageWidth() - BUTTON_ROOM * buttons);
}

void BaseScreen::showLogo()
{
    auto* logo = new platform::Image(Assets::logoTexture);
    const qreal room = AppTheme::HEIGHT_APPBAR - 8;
    // Only a logo too high is scaled, by the same factor both ways: with a room of 48, one of 96
    // is halved.
    if (logo->height() > room) {
        const qreal scale = room / logo->height();
        logo->setScaleX(scale);
        logo->setScaleY(scale);
    }
    mCenterItems = {logo};
    applyItems();
}

// The cart's parts outlive a change to buttons without it, so being alive is not enough: the group
// must also be among the right items.
bool BaseScreen::isCartEnabled() const
{
    return alive(mCartButton) && alive(mCartGroup) && mRightItems.contains(mCartGroup.data());
}

// Also refreshes the counter, so that price and amount change together. Without a cart in the bar
// the call does nothing.
void BaseScreen::setPrice(const QString& price)
{
    if (!isCartEnabled())
        return;
    mCartPrice->setText(price);
    setAmount();
}

void BaseScreen::setPriceFromCart()
{
    const double total = Cart::totalPrice();
    // An empty cart shows no price rather than a zero.
    setPrice(total > 0 ? common::To::price(total) + common::LocaleManager::getTranslate(Place::currencyName())
                       : QString());
}

// Null until the cart group has been built.
platform::Label* BaseScreen::cartCounter() const
{
    return mCartCounter;
}

void BaseScreen::setAmount()
{
    if (!isCartEnabled())
        return;
    // Presents count too: two products and one present show 3.
    const int total = Cart::productAmount() + Cart::presentAmount();
    mCartCounter->setVisible(total > 0);
    mCartCounter->setIncludeInLayout(total > 0);
    mCartCounter->setText(QString::number(total));
    // Plays at each call with something in the cart, even if the number is the same as before.
    if (total > 0)
        animateCart();
}

void BaseScreen::animateCart()
{
    if (!alive(mCartAnimation))
        return;
    // No animation is started while the navigator is changing screens.
    if (platform::StackScreenNavigator* stack = navigator(); stack && stack->isTransitionActive())
        return;
    mCartAnimation->setLoop(false);
    if (!mCartAnimation->isOnClock())
        mCartAnimation->addToClock();
    // The listener of the last run goes first, otherwise each call would add one more.
    mCartAnimation->removeEventListeners(platform::Event::COMPLETE, this);
    mCartAnimation->addEventListener(platform::Event::COMPLETE, this,
                                     [this](platform::Event&) { mCartAnimation->stop(); });
    // Rewound before playing, so that a call during a run starts it over.
    mCartAnimation->rewind();
    mCartAnimation->play();
}

// The height left for the content below the app bar.
qreal BaseScreen::HEIGHT() const
{
    return height() - AppTheme::HEIGHT_APPBAR;
}

// Finds the nearest navigator above the screen, or null while it lies in none.
platform::StackScreenNavigator* BaseScreen::navigator() const
{
    for (platform::DisplayObject* parent = parentObject(); parent; parent = parent->parentObject())
        if (auto* stack = qobject_cast<platform::StackScreenNavigator*>(parent))
            return stack;
    return nullptr;
}

// A toast or the loyalty bubble does not hold back the step back; any other open pop-up does.
// Without a pop-up layer it is allowed.
bool BaseScreen::isBackAllowed() const
{
    if (platform::PopUpManager* layer = platform::PopUpManager::current())
        for (platform::DisplayObject* popUp : layer->popUps())
            if (!qobject_cast<common::Toast*>(popUp) && !qobject_cast<LoyaltyStepsInfoBubble*>(popUp))
                return false;
    return true;
}

void BaseScreen::back_triggeredHandler()
{
    if (isBackAllowed())
        send(Operations::BACK);
}

// The menu is toggled by an event of its own, sent before the general operation.
void BaseScreen::menuTriggered()
{
    dispatchEventWith(common::CustomEvent::TOGGLE_MENU);
    send(Operations::MENU);
}

void BaseScreen::send(const QString& operation)
{
    // The event names Screens::BASE whichever screen sends it, so a listener tells the presses
    // apart by the operation.
    dispatchEventWith(common::CustomEvent::EVENT, false,
                      QVariantMap{{"screen", Screens::BASE}, {"operation", operation}});
}

} // namespace app

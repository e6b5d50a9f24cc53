/*
 * Shows the cart as a scrolling page, a strip of recommended products above a grouped list of
 * lines, with a confirm panel below and an empty view for a cart without lines. Cart holds the
 * state; the list shows a copy that updateCart takes, so a change in the lines stays unseen until
 * that runs again. commitData rebuilds everything, while list_screenHandler refreshes the total,
 * the strip and the loyalty step's present. Cards leave in two stages: updateRecommendedState
 * fades them, and updateRecommended, run when a fade ends, removes them and brings the list up to
 * date.
 */
#include "controls/screens/CartScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/VerticalFold.h"
#include "controls/fragments/CartConfirmFragment.h"
#include "controls/fragments/CartEmptyFragment.h"
#include "controls/popups/LoyaltyStepsCartPresentsPopup.h"
#include "controls/renderers/CartLoyaltyStepsPresentRenderer.h"
#include "controls/renderers/CartRecommendedRenderer.h"
#include "controls/renderers/CartRenderer.h"
#include "controls/renderers/CartTitleRenderer.h"
#include "data/Cart.h"
#include "data/LoyaltySteps.h"
#include "data/Place.h"
#include "data/User.h"
#include "models/MenuTileItem.h"
#include "models/ModifierSelection.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/GroupedList.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

namespace {

// Whether the cart holds a present of a loyalty step other than the given one. With a present of
// step 5, hasStepPresent(5) is false and hasStepPresent(7) is true; the default of -1 stands for
// no exception.
bool hasStepPresent(int exceptStep = -1)
{
    for (const CartObject& line : Cart::presentsArray())
        if (line.type == CartObject::TYPE_STEPS && line.stepId != exceptStep)
            return true;
    return false;
}

constexpr double TWEEN_SECONDS = 0.3;
constexpr qreal STRIP_GAP = 8;
constexpr qreal SIDE = 16;
// The list's top inset under the strip, and its negative when the strip is folded.
constexpr qreal LIST_INSET = 8;

// Builds one group for the list, a header and its lines. The header is also a marker:
// updateRecommended compares it to learn whether the first group holds products.
QVariantMap groupOf(const QString& header, const QList<CartObject>& lines)
{
    QVariantList children;
    children.reserve(lines.size());
    for (const CartObject& line : lines)
        children.append(QVariant::fromValue(line));
    return {{QStringLiteral("header"), header}, {QStringLiteral("children"), children}};
}

} // namespace

CartScreen::CartScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN);
}

void CartScreen::initialize()
{
    BaseScreen::initialize();
    setLayout(std::make_shared<platform::AnchorLayout>());
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);

    // Created before the page, whose bottom is anchored to it, yet added after the page, so it
    // lies above it in the drawing order.
    mPanel = new CartConfirmFragment;
    mPanel->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    mPanel->addEventListener(platform::Event::TRIGGERED, this,
                             [this](platform::Event& event) { confirm_triggeredHandler(event); });

    mPage = new platform::ScrollContainer;
    mPage->setLayout(common::VerticalLayoutBuilder()
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setPaddingBottom(8)
                         .build());
    mPage->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mPage->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    mPage->setClipContent(true);
    // The bottom offset of 0 is measured from the panel, so the page ends where the panel begins
    // and the last row isn't hidden behind it.
    mPage->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).bottomAnchorDisplayObject(mPanel).build());
    addChild(mPage);
    addChild(mPanel);

    // The page scrolls; the list shows every row at its full height.
    mList = new platform::GroupedList;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setVariableItemDimensions(true)
                         .useVirtualLayout(false)
                         .build());
    mList->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setClipContent(false);
    mList->setSelectable(false);
    mList->setBackgroundSkin(Assets::getQuad());
    mList->setCustomHeaderRendererStyleName(QString());
    mList->setHeaderRendererFactory([] { return new CartTitleRenderer; });
    // Lines made in code carry no `type`; their fields decide.
    mList->setFactoryIDFunction([](const QVariant& item, int, int) {
        // The result picks one of the renderer factories registered below, so a kind of line that
        // typeOf can return needs a factory under the same id.
        const CartObject line = item.value<CartObject>();
        return CartObject::typeOf(line.isPresent, line.presentType);
    });
    mList->setItemRendererFactory(CartObject::TYPE_PRODUCT, [] { return new CartRenderer; });
    mList->setItemRendererFactory(CartObject::TYPE_LOYALTY_SYSTEM_PRESENT, [] { return new CartRenderer; });
    mList->setItemRendererFactory(CartObject::TYPE_STEPS, [] { return new CartLoyaltyStepsPresentRenderer; });
    // A row reports a change to its line. The total and the strip follow at once; the groups
    // aren't rebuilt for it unless the loyalty step check finds a change.
    mList->addEventListener(common::CustomEvent::EVENT, this, [this](platform::Event& event) {
        if (event.data().toMap().value(QStringLiteral("operation")) == Operations::UPDATE)
            list_screenHandler();
    });
    mStripTitle = new platform::Label;
    mStripTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    mStripTitle->setPaddings(QMarginsF(SIDE, SIDE, SIDE, 0));
    mPage->addChild(mStripTitle);

    mStrip = new platform::ScrollContainer;
    mStrip->setLayout(common::HorizontalLayoutBuilder().setGap(STRIP_GAP).setPadding(SIDE).build());
    mStrip->setVerticalScrollPolicy(platform::ScrollPolicy::Off);
    mStrip->setHorizontalScrollPolicy(platform::ScrollPolicy::Auto);
    mPage->addChild(mStrip);
    // Folded until the first cards.
    VerticalFold::fold(mStripTitle);
    VerticalFold::fold(mStrip);

    mPage->addChild(mList);
    // Matches the folded strip. If the first commit finds no cards, foldStrip(true) sees the inset
    // already at -8 and starts no tween.
    mList->setPaddingTop(-LIST_INSET);

    mEmpty = new CartEmptyFragment;
    mEmpty->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    mEmpty->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{QStringLiteral("screen"), Screens::CART},
                                      {QStringLiteral("operation"), Operations::MENU}});
    });
    addChild(mEmpty);

    // commitData and updateCart do nothing until this is set, so it comes after the last child
    // they touch has been made.
    _isBuilt = true;
    commitData();
}

// Presents count too: 0 products and 1 present still give a clear button. It runs from commitData
// alone, so the bar keeps its buttons through the smaller refreshes.
void CartScreen::applyAppbar()
{
    QStringList buttons{Operations::BACK, Operations::MENU};
    if (Cart::productAmount() + Cart::presentAmount() > 0)
        buttons.append(Operations::CLEAR);
    enableAppbarButtons(buttons);
}

void CartScreen::commitData()
{
    if (!_isBuilt)
        return;
    applyAppbar();
    setTitle(LocaleManager::getTranslate(QStringLiteral("SCREEN_CART_TITLE")));
    mPanel->setTitle(LocaleManager::getTranslate(QStringLiteral("SCREEN_CART_BOTTOM_PANEL_TOTAL_PRICE")));
    mPanel->setButton(LocaleManager::getTranslate(QStringLiteral("SCREEN_CART_BOTTOM_PANEL_BUTTON_APPLY")));
    mEmpty->setTexts(LocaleManager::getTranslate(QStringLiteral("SCREEN_CART_MESSAGE_EMPTY")),
                     LocaleManager::getTranslate(QStringLiteral("SCREEN_CART_BUTTON_EMPTY")));
    // The groups must be set first, since the next line reads from the list whether there is
    // anything to show.
    updateCart();
    const bool hasLines = mList->groupCount() > 0;
    mPanel->setVisible(hasLines);
    mEmpty->setVisible(!hasLines);
    list_screenHandler();
    mStripTitle->setText(LocaleManager::getTranslate(QStringLiteral("screen_cart_recommended_title")));
    // Comes last because it ends in updateRecommended, which compares the list just filled with
    // the cart.
    createRecommended();
}

// An empty group is left out, so the group at index 0 is the products if there are any, else the
// presents. Code that reads a group by index has to check its header.
void CartScreen::updateCart()
{
    if (!_isBuilt)
        return;
    QVariantList groups;
    if (!Cart::productsArray().isEmpty())
        groups.append(groupOf(HEADER_PRODUCTS, Cart::productsArray()));
    if (!Cart::presentsArray().isEmpty())
        groups.append(groupOf(HEADER_PRESENTS, Cart::presentsArray()));
    mList->setDataProvider(groups);
}

void CartScreen::list_screenHandler()
{
    const double total = Cart::totalPrice();
    mPanel->setText(MenuTileItem::money(total));
    // Both conditions are needed: presents alone can't be ordered, nor can products that add up to
    // 0.
    mPanel->setButtonIsEnabled(Cart::productAmount() > 0 && total > 0);
    updateRecommendedState();
    checkLoyaltyStepPresents();
}

// Removes a step present that no longer fits the current loyalty step. _previousLoyaltyStep is the
// last step handled here, -1 before the first. Going from step 3 to step 4 removes the present and
// stores 4; the next call with 4 returns at once, which matters because list_screenHandler calls
// this on each refresh.
void CartScreen::checkLoyaltyStepPresents()
{
    if (!Place::isEnabledLoyaltySteps())
        return;
    const std::optional<QJsonObject>& step = LoyaltySteps::currentLoyaltyStep();
    if (!step) {
        // Without this test, each refresh would rebuild the list for as long as there is no
        // current step.
        if (hasStepPresent()) {
            LoyaltySteps::removeStepPresent();
            updateCart();
        }
        return;
    }
    const int stepId = common::Loose::toInt(step->value(QStringLiteral("id")));
    if (stepId == _previousLoyaltyStep)
        return;
    // A step seen earlier has given way to another, so its present goes without a look at the
    // lines. On the first check the present may already belong to the current step and is then
    // kept.
    if (_previousLoyaltyStep != -1) {
        LoyaltySteps::removeStepPresent();
    } else {
        // A present chosen for another step while no cart screen was open goes too.
        if (hasStepPresent(stepId))
            LoyaltySteps::removeStepPresent();
    }
    updateCart();
    _previousLoyaltyStep = stepId;
}

void CartScreen::openPresentChoice()
{
    const std::optional<QJsonObject>& step = LoyaltySteps::currentLoyaltyStep();
    if (!step)
        return;
    auto* popup = new LoyaltyStepsCartPresentsPopup(*step);
    // The pop-up is registered as the current notification; popup_EventHandler clears that entry
    // when the pop-up reports DESTROY.
    User::setCurrentNotification(popup);
    popup->addEventListener(common::CustomEvent::EVENT, this,
                            [this](platform::Event& event) { popup_EventHandler(event.data().toMap()); });
}

void CartScreen::popup_EventHandler(const QVariantMap& data)
{
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if (operation == Operations::ADD_LOYALTY_STEPS_PRESENT) {
        // Removed before the new choice is stored, so choosing again replaces the present rather
        // than adding a second one.
        LoyaltySteps::removeStepPresent();
        const QVariant item = data.value(QStringLiteral("item"));
        // An item that isn't a CartObject means that no present was taken: the counter on the
        // panel comes back and the kept selection is cleared.
        if (item.canConvert<CartObject>()) {
            mPanel->setStepPresentCounterVisible(false);
            Cart::setPresent(item.value<CartObject>());
        } else {
            mPanel->setStepPresentCounterVisible(true);
            LoyaltySteps::setSelectedPresent(std::nullopt);
        }
        // A choice changes the lines, so the list is rebuilt. The pop-up stays registered until
        // its own DESTROY event.
        updateCart();
        return;
    }
    if (operation == Operations::DESTROY) {
        // Cleared before the event goes out, so whoever handles it no longer finds this pop-up as
        // the current notification.
        User::setCurrentNotification(nullptr);
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{QStringLiteral("screen"), Screens::CART},
                                      {QStringLiteral("operation"), Operations::SHOW_NOTIFICATION}});
    }
}

// Starts the fade of cards whose product has come into the cart. The list isn't touched yet; it
// gets the new line in updateRecommended once the fade is over.
void CartScreen::cart_eventHandler()
{
    updateRecommendedState();
}

// Reads the cards from the strip each time, so no second record can drift from what is shown. The
// result is a separate list, which lets callers remove cards from the strip while walking it. It
// is empty before the strip exists.
QList<CartRecommendedRenderer*> CartScreen::cards() const
{
    QList<CartRecommendedRenderer*> found;
    if (!mStrip)
        return found;
    for (int index = 0; index < mStrip->numChildren(); ++index)
        if (auto* card = qobject_cast<CartRecommendedRenderer*>(mStrip->childAt(index)))
            found.append(card);
    return found;
}

// Collects the products that the cart's product lines recommend and makes a card for those not yet
// in the cart. If lines A and B both recommend C, C gets one card; if C is in the cart as well, it
// gets none.
void CartScreen::createRecommended()
{
    mRecommended.clear();
    QStringList listed;
    for (const CartObject& line : Cart::productsArray()) {
        const ProductObject product(Place::getItem(line.id, Place::PRODUCT_TYPE));
        // A line whose product Place can't supply, or one that recommends nothing, adds no card.
        if (product.id.isEmpty() || product.recommended.isEmpty())
            continue;
        const QJsonValue element = Place::getItem(product.recommended, Place::PRODUCT_TYPE);
        // A recommended id may lead to no product, and several lines may name the same one; both
        // cases are skipped.
        if (!element.isObject() || listed.contains(product.recommended))
            continue;
        listed.append(product.recommended);
        mRecommended.append(ProductObject(element));
    }
    for (CartRecommendedRenderer* card : cards())
        mStrip->removeChild(card, true);
    // "In the cart" counts a product over all its lines, whatever their options.
    for (const ProductObject& product : std::as_const(mRecommended)) {
        if (Cart::productAmountOf(product.id) > 0)
            continue;
        auto* card = new CartRecommendedRenderer(product);
        card->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event& event) {
            card_triggeredHandler(event.data().value<ProductObject>());
        });
        mStrip->addChild(card);
    }
    // Opens updateRecommendedState, which the next call reaches through list_screenHandler. Until
    // the first cards are made, that method returns at once.
    mHasStrip = true;
    updateRecommended();
}

void CartScreen::updateRecommendedState()
{
    if (!mHasStrip)
        return;
    for (CartRecommendedRenderer* card : cards()) {
        // This runs on each refresh, so a card already fading is passed over; otherwise a second
        // change in the cart would start its fade anew.
        if (Cart::productAmountOf(card->product().id) <= 0 || platform::Tween::countRunning(card) > 0)
            continue;
        // The end values of 0 are also the signal by which updateRecommended knows a finished
        // card. With two cards fading, the first to end is removed and the other stays until its
        // own tween completes.
        platform::Tween::to(card, TWEEN_SECONDS, {{"alpha", 0}, {"scaleX", 0}, {"scaleY", 0}},
                            {.onComplete = [this] { updateRecommended(); }, .owner = this});
    }
}

void CartScreen::updateRecommended()
{
    const QList<CartRecommendedRenderer*> shown = cards();
    for (auto it = shown.crbegin(); it != shown.crend(); ++it) {
        CartRecommendedRenderer* card = *it;
        // One of the three values at 0 is enough to count the card as gone; a card in the middle
        // of its fade has them all above 0.
        if (card->alpha() > 0 && card->scaleX() > 0 && card->scaleY() > 0)
            continue;
        // The product id is read from the card, so this has to come before the removal that
        // disposes of it.
        Cart::addRecommended(card->product().id);
        mStrip->removeChild(card, true);
    }
    // Asks for the cards again, since the loop may have removed the last one; then the strip and
    // its title fold.
    foldStrip(cards().isEmpty());

    if (mList->groupCount() > 0) {
        const bool productsShown =
            mList->dataProvider().first().toMap().value(QStringLiteral("header")) == HEADER_PRODUCTS;
        // A first group of presents counts as 0 product lines. Taking its size instead would
        // compare presents with products.
        const qsizetype shownLines = productsShown ? mList->groupItems(0).size() : 0;
        if (shownLines != Cart::productList().size()) {
            // Products came into a list that showed presents alone, for instance 0 lines against
            // 1. The whole screen is committed again, and the return is right because commitData
            // itself ends in this method. With 2 lines against 3, a new set of groups is enough.
            if (shownLines == 0) {
                commitData();
                return;
            }
            updateCart();
        }
    }
    list_screenHandler();
}

void CartScreen::foldStrip(bool folded)
{
    VerticalFold::apply(mStripTitle, folded, this);
    VerticalFold::apply(mStrip, folded, this);
    const qreal inset = folded ? -LIST_INSET : LIST_INSET;
    // The tween is also started when one is already running. At the start of a fold the inset may
    // still read 8 while it heads for -8, so an unfold in that moment can't rely on the value
    // alone.
    if (mList->paddingTop() != inset || platform::Tween::countRunning(mList, "paddingTop") > 0)
        platform::Tween::to(mList, VerticalFold::SECONDS, {{"paddingTop", inset}}, {.owner = this});
}

void CartScreen::card_triggeredHandler(const ProductObject& product)
{
    // A product without options goes straight into the cart as one unit. No refresh is made here;
    // the list catches up when the card has faded.
    if (!product.hasModifiers) {
        // JSON has no NaN, so a product without a numeric price is put in at 0.
        CartObject line(
            QJsonObject{{"id", product.id}, {"price", std::isnan(product.price) ? 0 : product.price}});
        line.amount = 1;
        Cart::setProduct(line, true);
        return;
    }
    platform::DisplayObject* popup = mPopups.openModifiers(product.id, 1);
    if (!popup)
        return;
    // The guarded pointer turns null if the pop-up is destroyed, and the listener tests it before
    // using it.
    QPointer<platform::DisplayObject> heard(popup);
    popup->addEventListener(common::CustomEvent::EVENT, this, [this, heard](platform::Event& event) {
        // The first event ends the listening: an apply or a close.
        if (heard)
            heard->removeEventListeners(common::CustomEvent::EVENT, this);
        const QVariantMap data = event.data().toMap();
        if (data.value(QStringLiteral("operation")).toString() != Operations::APPLY)
            return;
        // The selection may add a line or raise the amount of one already listed. Hence the new
        // groups, the redraw of all rows and then the totals, which also set off the card's fade.
        ModifierSelection(data).addToCart();
        updateCart();
        mList->updateAll();
        list_screenHandler();
    });
}

// Applying the order is passed on to the shell, while the choice of a present is handled on this
// screen. Other operations are ignored.
void CartScreen::confirm_triggeredHandler(platform::Event& event)
{
    const QString operation = event.data().toMap().value(QStringLiteral("operation")).toString();
    if (operation == Operations::APPLY)
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{QStringLiteral("screen"), Screens::CART},
                                      {QStringLiteral("operation"), Operations::APPLY}});
    else if (operation == Operations::PRESENT)
        openPresentChoice();
}

void CartScreen::dispose()
{
    // While the screen is open, its own code leaves lines at 0 in the cart; they are dropped here,
    // as the screen goes.
    Cart::removeZeroItems();
    BaseScreen::dispose();
}

} // namespace app

#pragma once

#include "controls/components/ProductPopupOpener.h"
#include "controls/screens/BaseScreen.h"
#include "models/ProductObject.h"

namespace platform {
class Event;
class GroupedList;
class Label;
class ScrollContainer;
} // namespace platform

namespace app {

class CartConfirmFragment;
class CartEmptyFragment;
class CartRecommendedRenderer;

// The cart ("cartScreen"): its product and present lines in a grouped list on a scrolling
// page, the bottom panel with the total and the order button, or the empty state. It changes
// only the cart; ordering is the shell's: the order button sends {screen "cartScreen",
// operation "APPLY"}, the empty state's button {screen "cartScreen", operation "menu"}.
// Above the lines, a strip offers the products the cart's products recommend; a card whose
// product joins the cart fades out and marks it as added from the strip. Leaving the screen
// drops the lines set to 0. While a loyalty step is reached, the panel's present button opens
// the choice of the step's present, which joins the presents group.
class CartScreen : public BaseScreen
{
    Q_OBJECT
public:
    static inline const QString HEADER_PRODUCTS = QStringLiteral("SCREEN_CART_LIST_SUBHEADER_PRODUCTS");
    static inline const QString HEADER_PRESENTS = QStringLiteral("SCREEN_CART_LIST_SUBHEADER_PRESENTS");

    CartScreen();

    void commitData() override;
    void cart_eventHandler() override;
    void dispose() override;
    // Gives the list the cart's groups anew; nothing else.
    void updateCart();

    platform::GroupedList* list() const { return mList; }
    CartConfirmFragment* panel() const { return mPanel; }
    CartEmptyFragment* emptyState() const { return mEmpty; }
    platform::Label* stripTitle() const { return mStripTitle; }
    platform::ScrollContainer* strip() const { return mStrip; }
    // The cards shown now, in order.
    QList<CartRecommendedRenderer*> cards() const;

protected:
    void initialize() override;

private:
    void applyAppbar();
    // Total, order button and what follows a line's change.
    void list_screenHandler();
    void confirm_triggeredHandler(platform::Event& event);
    void createRecommended();
    // Fades the cards whose products are in the cart now.
    void updateRecommendedState();
    // After a fade: drops and marks the faded cards, folds or unfolds the strip, brings the
    // products group up to date.
    void updateRecommended();
    void foldStrip(bool folded);
    void card_triggeredHandler(const ProductObject& product);
    // Takes a step present out of the cart when its step no longer holds.
    void checkLoyaltyStepPresents();
    void openPresentChoice();
    void popup_EventHandler(const QVariantMap& data);

    platform::ScrollContainer* mPage = nullptr;
    platform::GroupedList* mList = nullptr;
    CartConfirmFragment* mPanel = nullptr;
    CartEmptyFragment* mEmpty = nullptr;
    platform::Label* mStripTitle = nullptr;
    platform::ScrollContainer* mStrip = nullptr;
    QList<ProductObject> mRecommended;
    bool mHasStrip = false;
    ProductPopupOpener mPopups;
    int _previousLoyaltyStep = -1;
};

} // namespace app

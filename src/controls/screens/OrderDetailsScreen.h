#pragma once

#include "controls/screens/BaseScreen.h"
#include "platform/engine/AnimationHandle.h"

#include <QJsonObject>

namespace platform {
class Button;
class Label;
class LayoutGroup;
class List;
} // namespace platform

namespace app {

class OrderStatusLabel;

// One past order ("orderDetailsScreen"), opened by the shell with the record of the order
// details answer as its data: number, date, coloured status, sum and receiving type on a card,
// the ordered products, and at the bottom the delete and repeat buttons and the review
// picture. Delete hides the order on the server at once; repeat, shown only while every product
// can go into the cart as it is, sends {screen "orderDetailsScreen", operation "REPEAT", item:
// the order}; the review picture, shown while the order has no review, opens the review pop-up.
// A review of this order that the server accepts ("os900") hides the picture. The kept state is
// the order and the product list's scroll position.
class OrderDetailsScreen : public BaseScreen
{
    Q_OBJECT
public:
    static inline const QString VERTICAL_SCROLL_POSITION = QStringLiteral("verticalScrollPosition");
    static inline const QString DATA = QStringLiteral("data");
    static constexpr double RESTORE_SECONDS = 0.1;

    OrderDetailsScreen();

    void commitData() override;
    void api_eventHandler(const common::ApiEvent& event) override;
    platform::ScreenProperties screenProperties() const override;
    void setRestoredProperties(const platform::ScreenProperties& properties) override;

    // The order shown; empty before one is set.
    QJsonObject order() const;
    bool repeatIsEnabled() const;

    platform::Label* numberLabel() const { return mNumber; }
    platform::Label* dateLabel() const { return mDate; }
    platform::Label* statusLabel() const { return mStatus; }
    OrderStatusLabel* statusNameLabel() const { return mStatusName; }
    platform::Label* sumLabel() const { return mSum; }
    platform::Label* deliveryLabel() const { return mDelivery; }
    platform::List* list() const { return mList; }
    platform::Button* deleteButton() const { return mDelete; }
    platform::Button* repeatButton() const { return mRepeat; }
    platform::Button* reviewButton() const { return mReview; }

protected:
    void initialize() override;
    void restoreProperties() override;

private:
    platform::Label* addLine(platform::LayoutGroup* card, const QString& style);
    void review_triggeredHandler();
    int reviewsCount() const;

    platform::Label* mNumber = nullptr;
    platform::Label* mDate = nullptr;
    platform::Label* mStatus = nullptr;
    OrderStatusLabel* mStatusName = nullptr;
    platform::Label* mSum = nullptr;
    platform::Label* mDelivery = nullptr;
    platform::List* mList = nullptr;
    platform::Button* mDelete = nullptr;
    platform::Button* mRepeat = nullptr;
    platform::Button* mReview = nullptr;
    platform::AnimationHandle mRestore;
};

} // namespace app

#pragma once

#include "controls/screens/MainTabPage.h"

namespace platform {
class Button;
class Image;
class Label;
class LayoutGroup;
class ScrollContainer;
} // namespace platform

namespace app {

class MainLoyaltyAddFragment;
class MainLoyaltyCountFragment;
class MainLoyaltyHistoryFragment;
class MainLoyaltyInfoFragment;
class MainLoyaltyPresentsFragment;

// The loyalty tab of the main screen. Signed out it shows an invitation to sign in, whose
// button sends {operation "LOGIN"}. Signed in, one scrolling column: the balance, adding points
// (left out in editions that hide it), the ways to earn, the programme information and the
// points history; while the held history is empty and no GetTransactions is in flight it sends
// {operation "GET_TRANSACTIONS"}. A promo code is the one thing it sends to the server itself;
// every other event of its blocks goes on through the navigator. When the tab goes it keeps
// its scroll position under its id in the tab state, for the next commit to restore once.
class MainLoyaltyScreen : public MainTabPage
{
    Q_OBJECT
public:
    static constexpr qreal GAP = 16;

    MainLoyaltyScreen();

    void commitData() override;
    void api_eventHandler(const common::ApiEvent& event) override;
    void updateLoyaltiesCount();

    void dispose() override;

    platform::LayoutGroup* emptyState() const { return mEmpty; }
    platform::Label* emptyMessage() const { return mEmptyMessage; }
    platform::Button* emptyButton() const { return mEmptyButton; }
    platform::ScrollContainer* column() const { return mColumn; }
    MainLoyaltyCountFragment* countBlock() const { return mCount; }
    MainLoyaltyAddFragment* addBlock() const { return mAdd; }
    MainLoyaltyPresentsFragment* presentsBlock() const { return mPresents; }
    MainLoyaltyInfoFragment* infoBlock() const { return mInfo; }
    MainLoyaltyHistoryFragment* historyBlock() const { return mHistory; }
    bool isRestorePending() const { return isScrollRestorePending(); }

protected:
    void initialize() override;
    void draw() override;
    void addedToStage() override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool hitsOwnArea() const override { return true; }

private:
    void checkHistory();
    void block_eventHandler(platform::Event& event);

    platform::LayoutGroup* mEmpty = nullptr;
    platform::Label* mEmptyMessage = nullptr;
    platform::Button* mEmptyButton = nullptr;
    platform::ScrollContainer* mColumn = nullptr;
    MainLoyaltyCountFragment* mCount = nullptr;
    MainLoyaltyAddFragment* mAdd = nullptr;
    MainLoyaltyPresentsFragment* mPresents = nullptr;
    MainLoyaltyInfoFragment* mInfo = nullptr;
    MainLoyaltyHistoryFragment* mHistory = nullptr;
};

} // namespace app

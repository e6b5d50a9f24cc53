#pragma once

#include "controls/screens/MainTabPage.h"
#include "platform/engine/AnimationHandle.h"

#include <QPointer>

namespace platform {
class DisplayObject;
class ScrollContainer;
} // namespace platform

namespace app {

class MainHomeFragment;
class MainHomeLoyaltyFragment;
class MainHomeMenuFragment;
class MainHomeNewsFragment;
class MainHomePresentsFragment;

// The home tab of the main screen: one scrolling column of the sections the account lists in
// "mainContent", in its order (a type listed twice stands at its last place; unknown types add
// nothing), with the menu grid always among them (last when not listed). The sections are
// made once; every commit puts the listed ones in order (the others leave the column), refills
// them and shows or hides those that depend on the guest's login. Taps become operation events
// for the main screen. When the page goes it keeps its scroll position and the two login
// banners' visibility under its id in the tab state; 0.1 s after the next page's first commit
// they come back, and the entry is dropped.
class MainHomeScreen : public MainTabPage
{
    Q_OBJECT
public:
    static constexpr qreal GAP = 16;
    static constexpr double RESTORE_SECONDS = 0.1;
    static constexpr double SCROLL_SECONDS = 0.1;
    static constexpr double RESIZE_SECONDS = 0.3;
    static constexpr qreal SHRUNK_SCALE = 0.1;

    MainHomeScreen();
    ~MainHomeScreen() override;

    void commitData() override;
    // Shows or hides the sections that depend on the guest's login.
    void update();
    // The guest's balance to the loyalty card.
    void checkLoyaltiesCount();
    // Brings the menu grid to the top of the column (as far as the column scrolls).
    void scrollToMenu();
    void api_eventHandler(const common::ApiEvent& event) override;

    void dispose() override;

    platform::ScrollContainer* column() const { return mColumn; }
    MainHomeNewsFragment* newsSection() const { return mNews; }
    MainHomeLoyaltyFragment* loyaltySection() const { return mLoyalty; }
    MainHomePresentsFragment* presentsSection() const { return mPresents; }
    MainHomeFragment* firstPresentSection() const { return mFirstPresent; }
    MainHomeMenuFragment* menuSection() const { return mMenu; }
    MainHomeFragment* shareSection() const { return mShare; }
    MainHomeFragment* authSection() const { return mAuth; }
    MainHomeFragment* birthdaySection() const { return mBirthday; }
    bool isRestorePending() const { return mRestore.isActive(); }

protected:
    void initialize() override;
    void draw() override;

private:
    // Puts the section at the end of the column's new order.
    void place(platform::DisplayObject* section);
    void arrangeColumn();
    void fill(const QJsonObject& entry);
    void restore();
    void scrollToMenu(double seconds);

    platform::ScrollContainer* mColumn = nullptr;
    MainHomeNewsFragment* mNews = nullptr;
    MainHomeLoyaltyFragment* mLoyalty = nullptr;
    MainHomePresentsFragment* mPresents = nullptr;
    MainHomeFragment* mFirstPresent = nullptr;
    MainHomeMenuFragment* mMenu = nullptr;
    MainHomeFragment* mShare = nullptr;
    MainHomeFragment* mAuth = nullptr;
    MainHomeFragment* mBirthday = nullptr;
    platform::AnimationHandle mRestore;
    QList<QPointer<platform::DisplayObject>> mSections;
    QList<platform::DisplayObject*> mOrder;
};

} // namespace app

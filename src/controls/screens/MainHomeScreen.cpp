/*
 * Turns the account's content list into a scrolling column of sections that are built once and
 * reused. A commit clears the wanted order, lets fill place and refill one section per known
 * entry, makes the column match that order, and then lets update decide visibility from the login.
 * mSections holds all the sections for clean-up, while mOrder holds only those wanted in the
 * column. Leaving and returning are joined by the tab entry: dispose writes it, and a short timer
 * started by a commit reads it back and drops it.
 */
#include "controls/screens/MainHomeScreen.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/DateTime.h"
#include "common/utils/Device.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/fragments/MainHomeFragment.h"
#include "controls/fragments/MainHomeLoyaltyFragment.h"
#include "controls/fragments/MainHomeMenuFragment.h"
#include "controls/fragments/MainHomeNewsFragment.h"
#include "controls/fragments/MainHomePresentsFragment.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/ScrollContainer.h"
#include "values/ApiController.h"
#include "values/ApiMethod.h"
#include "values/Constants.h"
#include "values/ContentTypes.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <functional>

namespace app {

using common::Loose;
using platform::DisplayObject;
using platform::Event;

namespace {

const QString SCROLL_POSITION = QStringLiteral("verticalScrollPosition");
const QString REGISTER_VISIBLE = QStringLiteral("registerIsVisible");
const QString BIRTHDAY_VISIBLE = QStringLiteral("birthdayPresentIsVisible");
const QString SCROLL_TO_MENU = QStringLiteral("scrollToMenu");

// A shown section is visible and takes room in the column; a hidden one neither.
void setShown(DisplayObject* section, bool shown)
{
    section->setVisible(shown);
    section->setIncludeInLayout(shown);
}

// The layout flag is enough, because setShown changes it together with the visible flag.
bool isShown(const DisplayObject* section)
{
    return section->includeInLayout();
}

// Scales both axes together over RESIZE_SECONDS and then runs the optional callback.
void resize(DisplayObject* section, qreal scale, std::function<void()> then = {})
{
    platform::Tween::to(section, MainHomeScreen::RESIZE_SECONDS, {{"scaleX", scale}, {"scaleY", scale}},
                        {.onComplete = std::move(then)});
}

void showAndGrow(DisplayObject* section)
{
    setShown(section, true);
    resize(section, 1);
}

// Hiding waits for the end of the tween, so for those 0.3 s the section is still visible and still
// takes room in the column.
void shrinkAndLeave(DisplayObject* section)
{
    resize(section, MainHomeScreen::SHRUNK_SCALE, [section] { setShown(section, false); });
}

// The same map fills a banner and is sent as the operation when the banner is tapped, so it has to
// carry "operation" besides the texts.
QVariantMap bannerData(const QString& operation, const QString& title, const QString& preview)
{
    return {{QStringLiteral("operation"), operation},
            {QStringLiteral("title"), title},
            {QStringLiteral("preview"), preview}};
}

} // namespace

MainHomeScreen::MainHomeScreen() : MainTabPage(Screens::MAIN_HOME) {}

// The pointers turn null when a section is deleted elsewhere, so only living sections without a
// parent, and not yet disposed, are deleted here. Those in the column go with it.
MainHomeScreen::~MainHomeScreen()
{
    // Sections out of the column belong to no parent; deleted without dispose (the stage
    // went), the page frees them.
    for (const QPointer<DisplayObject>& section : std::as_const(mSections))
        if (section && !section->parentObject() && !section->isDisposed())
            delete section.data();
}

// Sections are created here but not added to the column; the first commit does that through
// arrangeColumn.
void MainHomeScreen::initialize()
{
    mColumn = new platform::ScrollContainer;
    mColumn->setLayout(common::VerticalLayoutBuilder()
                           .setGap(GAP)
                           .setPadding(GAP)
                           .setHorizontalAlign(platform::HorizontalAlign::Center)
                           .build());
    mColumn->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mColumn->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    addChild(mColumn);

    // The column pads both sides by GAP, so a stage 360 wide leaves 328 for a section.
    const qreal width = common::Device::stageWidth() - 2 * GAP;
    mNews = new MainHomeNewsFragment(width);
    mNews->addEventListener(Event::TRIGGERED, this, [this](Event& event) {
        sendOperation(
            {{QStringLiteral("operation"), Operations::NEWS}, {QStringLiteral("item"), event.data()}});
    });
    mLoyalty = new MainHomeLoyaltyFragment(width);
    mPresents = new MainHomePresentsFragment(width);
    for (DisplayObject* section : std::initializer_list<DisplayObject*>{mLoyalty, mPresents})
        section->addEventListener(common::CustomEvent::EVENT, this,
                                  [this](Event& event) { sendOperation(event.data().toMap()); });
    mMenu = new MainHomeMenuFragment(width);
    mMenu->addEventListener(Event::TRIGGERED, this,
                            [this](Event& event) { sendOperation(event.data().toMap()); });
    mFirstPresent = new MainHomeFragment(width);
    mShare = new MainHomeFragment(width);
    mAuth = new MainHomeFragment(width);
    mBirthday = new MainHomeFragment(width);
    for (MainHomeFragment* banner : {mFirstPresent, mShare, mAuth, mBirthday}) {
        // The banner's data is read at the tap, not now, so it is what the latest commit has set.
        banner->addEventListener(Event::TRIGGERED, this,
                                 [this, banner](Event&) { sendOperation(banner->data()); });
        // The banners stay hidden until update knows whether the guest is signed in.
        setShown(banner, false);
    }
    setShown(mLoyalty, false);
    mSections = {mNews, mLoyalty, mPresents, mFirstPresent, mMenu, mShare, mAuth, mBirthday};

    // Must come before the commit, whose update step does nothing on an unbuilt page.
    setBuilt();
    commitData();
}

void MainHomeScreen::commitData()
{
    if (!isShowing())
        return;
    mOrder.clear();
    for (const QJsonValue entry : Place::mainContent())
        fill(entry.toObject());
    // Without a menu entry fill has neither placed nor filled the grid, so both are done here,
    // which puts it last.
    if (!mOrder.contains(mMenu)) {
        place(mMenu);
        mMenu->commitData();
    }
    arrangeColumn();
    update();
    // The timer check keeps a second commit within the 0.1 s from starting another restore. Once
    // restore has run, the entry is gone and later commits skip this.
    if (hasEntry() && !mRestore.isActive())
        mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS, [this] { restore(); });
}

// Places the section for the entry's type and gives it fresh data. Apart from the news, which are
// hidden when there are none, visibility is left to update, so fill has to run first only for the
// content. The entry's title is a translation key, not the text itself.
void MainHomeScreen::fill(const QJsonObject& entry)
{
    const QString type = Loose::toText(entry["id"]);
    const QString title = common::LocaleManager::getTranslate(Loose::toText(entry["title"]));
    const QString preview = Loose::toText(entry["standard"]);
    if (type == ContentTypes::NEWS) {
        place(mNews);
        const QList<NewsObject> news = Place::getNewsFor(QStringLiteral("root"));
        setShown(mNews, !news.isEmpty());
        mNews->setData(news);
    } else if (type == ContentTypes::MY_LOYALTIES) {
        place(mLoyalty);
        mLoyalty->setData({{QStringLiteral("operation"), Operations::BONUS},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("loyalties"), User::client().loyalties},
                           {QStringLiteral("preview"), preview}});
    } else if (type == ContentTypes::PRESENTS) {
        place(mPresents);
        mPresents->setData({{QStringLiteral("title"), title}});
    } else if (type == ContentTypes::FIRST_PRESENT) {
        place(mFirstPresent);
        mFirstPresent->setData(bannerData(Operations::FIRST_PRESENT, title, preview));
    } else if (type == ContentTypes::MENU) {
        place(mMenu);
        mMenu->commitData();
    } else if (type == ContentTypes::SHARE) {
        place(mShare);
        mShare->setData(bannerData(Operations::SHARE, title, preview));
    } else if (type == ContentTypes::AUTH) {
        place(mAuth);
        mAuth->setData(bannerData(Operations::LOGIN, title, preview));
    } else if (type == ContentTypes::BIRTHDAY) {
        place(mBirthday);
        mBirthday->setData(bannerData(Operations::BIRTHDAY, title, preview));
    }
}

// With news, menu and share in the order, placing news again gives menu, share, news.
void MainHomeScreen::place(DisplayObject* section)
{
    // A section placed again moves to the end.
    mOrder.removeOne(section);
    mOrder.append(section);
}

void MainHomeScreen::arrangeColumn()
{
    // Only sections out of place move: a commit that keeps the order moves nothing.
    for (int index = 0; index < mOrder.size(); ++index)
        if (mColumn->childAt(index) != mOrder.at(index))
            mColumn->addChildAt(mOrder.at(index), index);
    // The loop has put the wanted sections in the first places, so what stands behind them is not
    // listed. With A, B, C in the column and C, A wanted, the loop gives C, A, B and B is taken
    // out here. The page still keeps it for a later commit.
    while (mColumn->numChildren() > mOrder.size())
        mColumn->removeChildAt(mColumn->numChildren() - 1);
}

// Also sets the flags of sections outside the column; that shows nothing by itself, but they are
// right if a later commit lists the section.
void MainHomeScreen::update()
{
    if (!isBuilt())
        return;
    if (User::isAuthed()) {
        shrinkAndLeave(mAuth);
        // The birthday banner is for a signed-in guest whose profile has no birthday yet.
        if (common::DateTime::isZeroDate(User::client().birthday))
            showAndGrow(mBirthday);
        else
            shrinkAndLeave(mBirthday);
    } else {
        setShown(mAuth, Place::isEnabledAuth());
        // An earlier login may have left the banner at a scale of 0.1, so it is brought back to
        // full size.
        resize(mAuth, 1);
        shrinkAndLeave(mBirthday);
    }
    const bool authed = User::isAuthed();
    setShown(mLoyalty, authed);
    // Needs a login, no present-off flag for this guest, and the place's consent for the present
    // balance.
    setShown(mFirstPresent,
             authed && !User::disablePresent1() && Place::isEnabledFirstPresent(User::client().loyalties));
    setShown(mShare, authed);
    checkLoyaltiesCount();
}

void MainHomeScreen::checkLoyaltiesCount()
{
    if (isBuilt())
        mLoyalty->setLoyalties(User::client().loyalties);
}

// Runs once, RESTORE_SECONDS after the commit, and replaces the visibility update has set for the
// two login banners with the kept one. The column is laid out first so that it has a range to
// scroll in.
void MainHomeScreen::restore()
{
    const QVariantMap kept = entry();
    const qreal position = kept.value(SCROLL_POSITION).toDouble();
    mColumn->validate();
    if (position != 0)
        mColumn->setVerticalScrollPosition(position);
    setShown(mAuth, kept.value(REGISTER_VISIBLE).toBool());
    setShown(mBirthday, kept.value(BIRTHDAY_VISIBLE).toBool());
    // A wish for the menu made while the restore was waiting wins over the kept position.
    if (kept.value(SCROLL_TO_MENU).toBool())
        scrollToMenu(SCROLL_SECONDS);
    else if (position != 0)
        mColumn->scrollToPosition(0, position, SCROLL_SECONDS);
    removeEntry();
}

// While a restore is waiting, the wish is written into its entry instead of being carried out,
// because the restore would otherwise scroll back to the kept position afterwards.
void MainHomeScreen::scrollToMenu()
{
    if (!isBuilt())
        return;
    if (mRestore.isActive()) {
        QVariantMap kept = entry();
        kept.insert(SCROLL_TO_MENU, true);
        setEntry(kept);
        return;
    }
    scrollToMenu(SCROLL_SECONDS);
}

void MainHomeScreen::scrollToMenu(double seconds)
{
    // The grid's y is right only after the sections above it have been laid out.
    mColumn->validate();
    mColumn->scrollToPosition(0, mMenu->y(), seconds);
}

// Only the two answers that can change the balance matter here, and both just refresh the loyalty
// card. Events without a request are ignored.
void MainHomeScreen::api_eventHandler(const common::ApiEvent& event)
{
    if (!event.request || !isBuilt())
        return;
    const QString& service = event.request->service;
    const QString& method = event.request->method;
    if ((service == ApiController::LOYALTY && method == ApiMethod::GET_TRANSACTIONS) ||
        (service == ApiController::PROFILE && method == ApiMethod::GET_PROFILE))
        checkLoyaltiesCount();
}

void MainHomeScreen::draw()
{
    // There is no column until initialize has run.
    if (mColumn)
        mColumn->setSize(width(), height());
}

void MainHomeScreen::dispose()
{
    // A waiting restore must not run on a page that is going away.
    mRestore.cancel();
    // Read while the column still exists, before the base class disposes of it. A page that was
    // never built leaves the kept entry as it is.
    if (isBuilt())
        setEntry(QVariantMap{{SCROLL_POSITION, mColumn->verticalScrollPosition()},
                             {REGISTER_VISIBLE, isShown(mAuth)},
                             {BIRTHDAY_VISIBLE, isShown(mBirthday)}});
    // The sections out of the column are no children: they go here.
    for (const QPointer<DisplayObject>& section : std::as_const(mSections))
        if (section && !section->parentObject())
            section->dispose();
    MainTabPage::dispose();
}

} // namespace app

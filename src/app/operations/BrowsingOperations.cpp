/*
 * Binds the operations of the main, menu, presents, profile, login and feedback screens to what
 * they do. The install methods fill the router with rows per screen; most handlers push a screen
 * with the current one's kept state, and the rest ask the server, start the scanner or open a
 * pop-up. Screens that show an item go through openItem, which gives the screen the whole item but
 * records only its id. The birthday countdown and the sign-out are worked out here as well.
 */
#include "app/operations/BrowsingOperations.h"

#include "app/answers/AnswerMessages.h"
#include "app/guest/GuestSignOut.h"
#include "app/operations/OperationRouter.h"
#include "app/operations/OrderingOperations.h"
#include "app/operations/ScannerResults.h"
#include "app/stack/ScreenStack.h"
#include "app/stack/ShellAlerts.h"
#include "common/events/EventFields.h"
#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/popups/PopupFactories.h"
#include "controls/screens/ProductPagerScreen.h"
#include "data/App.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/DisplayObject.h"
#include "utils/ApiRequests.h"
#include "values/Operations.h"
#include "values/Patterns.h"
#include "values/Screens.h"

namespace app {

using common::Loose;
using common::objectField;

namespace {

// The date in the year, 28 February for a 29 February the year lacks.
QDate inYear(const QDate& date, int year)
{
    const QDate moved(year, date.month(), date.day());
    // For a valid date only 29 February can fail to exist in another year: 2000-02-29 moved to
    // 2023 becomes 2023-02-28, moved to 2024 it stays the 29th.
    return moved.isValid() ? moved : QDate(year, 2, 28);
}

} // namespace

BrowsingOperations::BrowsingOperations(ScreenStack& screens, ShellAlerts& alerts, ScannerResults& scanner,
                                       OrderingOperations& ordering)
    : mScreens(screens), mAlerts(alerts), mScanner(scanner), mOrdering(ordering)
{
}

void BrowsingOperations::install(OperationRouter& router)
{
    installMainScreen(router);
    installCatalogue(router);
    installAccount(router);
}

void BrowsingOperations::installMainScreen(OperationRouter& router)
{
    // The handlers below capture this lambda by value, because they are stored in the router and
    // called after this method has returned.
    const auto pushKept = [this](const QString& screen, const QJsonObject& params = {}) {
        mScreens.push(screen, ScreenStack::transitionLeftFunction(), mScreens.keptState(), {true, params});
    };
    router.addRows(
        Screens::MAIN,
        {{Operations::NEWS, true,
          [this](const QVariantMap& data) { openItem(Screens::NEWS, data.value("item")); }},
         {Operations::LOGIN, true,
          [pushKept](const QVariantMap&) {
              // A login started from the main screen clears this setting first, so that a value
              // left from an earlier attempt to order does not carry over into it.
              User::removeSettingByKey(Operations::ORDER_AFTER_LOGIN);
              pushKept(Screens::LOGIN);
          }},
         {Operations::PRESENTS, true, [pushKept](const QVariantMap&) { pushKept(Screens::PRESENTS); }},
         {Operations::PRESENT, true,
          [this](const QVariantMap& data) { openItem(Screens::PRESENT, data.value("item")); }},
         {Operations::BIRTHDAY, false, [this](const QVariantMap&) { main_birthdayHandler(); }},
         {Operations::FIRST_PRESENT, true,
          [pushKept](const QVariantMap&) {
              pushKept(Screens::PRESENTS, {{"action", Operations::FIRST_PRESENT}});
          }},
         {Operations::OPEN, true,
          [this](const QVariantMap& data) {
              const QJsonObject item = objectField(data, "item");
              const int type = Loose::toInt(item.value("ELEMENT_TYPE"));
              // Any type other than a category or a product opens nothing.
              if (type == Place::CATEGORY_TYPE || type == Place::PRODUCT_TYPE)
                  openItem(type == Place::CATEGORY_TYPE ? Screens::MENU : Screens::PRODUCT,
                           data.value("item"));
          }},
         {Operations::QR_SCAN, false, [this](const QVariantMap& data) { mScanner.startScan(data); }},
         {Operations::GET_TRANSACTIONS, false, [](const QVariantMap&) { ApiRequests::getTransactions(); }},
         {Operations::JOIN_GROUP, true, [this](const QVariantMap& data) { main_socialHandler(data); }},
         {Operations::SHARE, false, [this](const QVariantMap& data) { main_socialHandler(data); }}});
}

void BrowsingOperations::installCatalogue(OperationRouter& router)
{
    router.addRows(Screens::MENU,
                   {{Operations::OPEN, true, [this](const QVariantMap& data) {
                         // The type is read from the operation's own "type" field, not from the
                         // item as on the main screen, and everything that is not a category opens
                         // as a product.
                         const bool section = Loose::toInt(QJsonValue::fromVariant(data.value("type"))) ==
                                              Place::CATEGORY_TYPE;
                         openItem(section ? Screens::MENU : Screens::PRODUCT, data.value("item"));
                     }}});
    router.addRows(Screens::PRESENTS, {{Operations::OPEN, true, [this](const QVariantMap& data) {
                                            openItem(Screens::PRESENT, data.value("item"));
                                        }}});
}

void BrowsingOperations::installAccount(OperationRouter& router)
{
    router.addRows(
        Screens::PROFILE,
        {{Operations::LOGOUT, false, [this](const QVariantMap&) { profile_logoutHandler(); }},
         {Operations::OPEN, true, [this](const QVariantMap& data) { openItem(Screens::FAVORITE, data); }}});
    router.addRows(Screens::LOGIN, {{Operations::OPEN_CONFIDENCE_POLICY, true,
                                     [this](const QVariantMap&) { mOrdering.openConfidencePolicy(false); }}});
    router.addRows(Screens::FEEDBACK, {{Operations::OPEN_CONFIDENCE_POLICY, true, [this](const QVariantMap&) {
                                            mOrdering.openConfidencePolicy(true);
                                        }}});
}

void BrowsingOperations::openItem(const QString& screen, const QVariant& item)
{
    mScreens.pushWithData(screen, ScreenStack::transitionLeftFunction(), mScreens.keptState(), item,
                          {true, {{"item", QJsonObject{{"id", ProductPagerScreen::idOf(item)}}}}});
}

// Answers a tap on the birthday in one of three ways: a picker when no date is stored yet, a
// greeting on the day itself, or the time left in days and hours. A guest who is not signed in, or
// a stored date that cannot be read, gets nothing.
void BrowsingOperations::main_birthdayHandler()
{
    if (!User::isAuthed())
        return;
    const QString birthday = User::client().birthday;
    // The zero date has to be caught before parsing, since it stands for "not given yet" and leads
    // to the picker, while an unreadable date just ends the method.
    if (common::DateTime::isZeroDate(birthday)) {
        if (platform::DisplayObject* picker = PopupFactories::open(Screens::POPUP_BIRTHDAY, QVariantMap()))
            mAlerts.listen(picker);
        return;
    }
    const QDate date = birthdayDate(birthday);
    if (!date.isValid())
        return;
    // The time is made local because msToBirthday compares it with a local midnight; in another
    // zone the day could change at the wrong hour.
    const std::optional<qint64> ms = msToBirthday(App::currentTime().toLocalTime(), date);
    if (!ms) {
        mAlerts.openDismissable("ALERT_TITLE_TODAY_YOUR_BIRTHDAY", "ALERT_TEXT_TODAY_YOUR_BIRTHDAY");
        return;
    }
    QString text = common::LocaleManager::getTranslate("ALERT_TEXT_TIME_FOR_BIRTHDAY");
    text = Patterns::replaceFirst(text, Patterns::DAYS,
                                  QString::number(common::DateTime::getDaysCountFromMs(*ms)));
    text = Patterns::replaceFirst(text, Patterns::HOURS,
                                  QString::number(common::DateTime::getHoursCountFromMs(*ms)));
    mAlerts.openTexts(common::LocaleManager::getTranslate("ALERT_TITLE_TIME_FOR_BIRTHDAY"), {}, text,
                      {{AnswerMessages::BUTTON_DESTROY, Operations::DESTROY}});
}

QDate BrowsingOperations::birthdayDate(const QString& stored)
{
    // The first ten characters hold the date, so "1990-05-17 00:00:00" gives 17 May 1990. Text
    // that is too short or not in ISO form gives an invalid date, which the caller must check.
    return QDate::fromString(stored.left(10), Qt::ISODate);
}

// Gives the milliseconds from now to the next birthday's local midnight, or none when the birthday
// is today. At noon on 10 March a birthday on 12 March is 36 hours away, which is 129600000 ms;
// one on 1 March is counted to 1 March of the next year.
std::optional<qint64> BrowsingOperations::msToBirthday(const QDateTime& now, const QDate& birthday)
{
    QDateTime next(inYear(birthday, now.date().year()), QTime(0, 0));
    // The day is compared before the time. At noon on the birthday its midnight has already
    // passed, so the next test alone would count a whole year.
    if (next.date() == now.date())
        return std::nullopt;
    if (next < now)
        next = QDateTime(inYear(birthday, now.date().year() + 1), QTime(0, 0));
    return now.msecsTo(next);
}

// Opens the browser screen for joining a group or for sharing; any operation other than JOIN_GROUP
// counts as sharing. Joining uses the item that came with the operation, while sharing makes one
// whose address is the invite address with the client's id put in place of its placeholder.
void BrowsingOperations::main_socialHandler(const QVariantMap& data)
{
    const bool join = data.value("operation").toString() == Operations::JOIN_GROUP;
    const QVariant item =
        join ? data.value("item")
             : QVariant(QVariantMap{{"url", Patterns::replaceFirst(Place::inviteUrl(), Patterns::CLIENT_ID,
                                                                   User::client().id)}});
    const QVariantMap page{{"screenType", Screens::SCREEN_TYPE_SOCIALS},
                           {"title", join ? QStringLiteral("SCREEN_BROWSER_TITLE_JOIN_GROUP")
                                          : QStringLiteral("SCREEN_BROWSER_TITLE_SHARE_MESSAGE")},
                           {"operation", join ? Operations::JOIN_GROUP : Operations::SHARE},
                           {"item", item},
                           {"socialNetwork", data.value("socialNetwork")}};
    mScreens.pushWithData(Screens::BROWSER, ScreenStack::transitionLeftFunction(), mScreens.keptState(), page,
                          {true, {{"action", join ? Operations::JOIN_GROUP : Operations::SHARE}}});
}

void BrowsingOperations::profile_logoutHandler()
{
    // Asked for before forget(), which clears the token held in User.
    ApiRequests::deleteToken();
    GuestSignOut::forget();
    if (mScreens.activeScreenId() == Screens::PROFILE)
        mScreens.pop(ScreenStack::transitionRightFunction());
    // The active screen is read again because the pop above may have uncovered a check. That check
    // was made while the guest was signed in, so it is closed and a new one asked for;
    // OrderAnswers::checkCreated opens it when the answer comes.
    if (mScreens.activeScreenId() == Screens::CHECK) {
        mScreens.pop(ScreenStack::transitionRightFunction());
        ApiRequests::createCheck(true);
    }
}

} // namespace app

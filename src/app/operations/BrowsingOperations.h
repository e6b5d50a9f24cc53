#pragma once

#include <QDateTime>
#include <QVariantMap>

#include <optional>

namespace app {

class OperationRouter;
class OrderingOperations;
class ScannerResults;
class ScreenStack;
class ShellAlerts;

// The router's rows for the browsing and account screens: the main screen's tabs (news,
// sign-in, presents, birthday, menu, points codes and history, social groups and sharing), the
// menu levels, the presents, the profile's tabs (sign-out, favourites) and the privacy link of
// the login and feedback screens. Each keeps the screen it leaves for the guest's return.
class BrowsingOperations
{
public:
    BrowsingOperations(ScreenStack& screens, ShellAlerts& alerts, ScannerResults& scanner,
                       OrderingOperations& ordering);

    void install(OperationRouter& router);

    // How long from now until the local midnight that begins the next birthday, in
    // milliseconds; none when it is today (the local calendar day). A 29 February counts as
    // 28 February in a year without that day.
    static std::optional<qint64> msToBirthday(const QDateTime& now, const QDate& birthday);
    // The stored birthday's calendar date: the date part of its text, read without a time zone
    // (it was written as that day's "00:00:00"); invalid when unreadable.
    static QDate birthdayDate(const QString& stored);

private:
    void installMainScreen(OperationRouter& router);
    void installCatalogue(OperationRouter& router);
    void installAccount(OperationRouter& router);

    // A screen with the event's item, the record naming the item's id.
    void openItem(const QString& screen, const QVariant& item);
    void main_birthdayHandler();
    void main_socialHandler(const QVariantMap& data);
    void profile_logoutHandler();

    ScreenStack& mScreens;
    ShellAlerts& mAlerts;
    ScannerResults& mScanner;
    OrderingOperations& mOrdering;
};

} // namespace app

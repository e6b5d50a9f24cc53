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

    // How long until the next birthday, from now, in milliseconds; none when it is today (the
    // local calendar day). A 29 February counts as 1 March in a year without that day.
    static std::optional<qint64> msToBirthday(const QDateTime& now, const QDateTime& birthday);

private:
    void installMainScreen(OperationRouter& router);
    void installCatalogue(OperationRouter& router);
    void installAccount(OperationRouter& router);

    // A screen with the event's item, the record naming the item's id.
    void openItem(const QString& screen, const QVariant& item, const QString& itemId);
    void main_birthdayHandler();
    void main_socialHandler(const QVariantMap& data);
    void profile_logoutHandler();

    ScreenStack& mScreens;
    ShellAlerts& mAlerts;
    ScannerResults& mScanner;
    OrderingOperations& mOrdering;
};

} // namespace app

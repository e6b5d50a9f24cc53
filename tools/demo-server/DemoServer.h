#pragma once

#include "AddressesService.h"
#include "Answer.h"
#include "ApiCall.h"
#include "AuthService.h"
#include "BankPages.h"
#include "Credentials.h"
#include "FavoritesService.h"
#include "FileShelf.h"
#include "GeocodeAnswers.h"
#include "LoyaltyService.h"
#include "MapTiles.h"
#include "NotificationDetails.h"
#include "OrderService.h"
#include "PaymentService.h"
#include "PickupTimeGrid.h"
#include "ProfileService.h"
#include "RequestLog.h"
#include "SocialPages.h"
#include "StartupService.h"

#include <QHash>
#include <QHttpServer>
#include <QList>
#include <QObject>

#include <memory>
#include <vector>

class QHttpServerRequest;
class QHttpServerResponder;

namespace demo {

// The app's server on the loopback host. Every call to the API address is logged, checked
// (envelope form, then the signature of a signed call against the credentials this server
// issued) and answered: by the next scripted answer of its service and method, else by the
// built-in services, else by a fixture file; an unknown call gets HTTP 404.
class DemoServer : public QObject
{
    Q_OBJECT

public:
    explicit DemoServer(QObject* parent = nullptr);
    ~DemoServer() override;

    // Listens on 127.0.0.1; port 0 picks a free one. Gives the port, or 0 when it cannot.
    quint16 listen(quint16 port = 0);
    quint16 port() const { return mPort; }
    QString baseUrl() const;
    QString apiUrl() const;  // baseUrl + "/api/"
    QString pingUrl() const; // baseUrl + "/", for the reachability monitor
    QString fileUrl(const QString& name) const { return baseUrl() + "/files/" + name; }
    // The road map's address template, "{z}", "{x}" and "{y}" standing for the tile.
    QString tileUrlTemplate() const { return baseUrl() + "/tiles/{z}/{x}/{y}.png"; }

    // One-shot answers for a service and method, used in the order given.
    void script(const QString& service, const QString& method, const Answer& answer);
    // The answer to the next call of that service and method, whatever gives it, waits
    // until releaseHeld; so a test can act while the call is running.
    void holdNext(const QString& service, const QString& method);
    // Sends the held answers now, in the order they were held.
    void releaseHeld();
    qsizetype heldCount() const { return mHeld.size(); }

    const RequestLog& log() const { return mLog; }
    RequestLog& log() { return mLog; }
    Credentials& credentials() { return mCredentials; }
    AuthService& auth() { return mAuth; }
    ProfileService& profiles() { return mProfiles; }
    FileShelf& files() { return mFiles; }
    MapTiles& tiles() { return mTiles; }
    PickupTimeGrid& timeGrid() { return mTimeGrid; }
    PaymentService& payments() { return mPayments; }
    BankPages& bankPages() { return mBankPages; }
    SocialPages& socialPages() { return mSocialPages; }
    int probeCount() const { return mProbeCount; }

signals:
    void requestLogged(qsizetype index);

private:
    struct Held
    {
        Answer answer;
        std::unique_ptr<QHttpServerResponder> responder;
    };

    void handleApi(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    Answer judge(LoggedRequest& entry);
    Answer answerAccepted(const ApiCall& call);
    static void respond(QHttpServerResponder& responder, const Answer& answer);

    QHttpServer mServer;
    quint16 mPort = 0;
    RequestLog mLog;
    Credentials mCredentials;
    AuthService mAuth{mCredentials};
    ProfileService mProfiles;
    OrderService mOrders{[this] { return baseUrl(); }};
    StartupService mStartup{[this] { return baseUrl(); }};
    PaymentService mPayments{[this] { return baseUrl(); }};
    BankPages mBankPages{mPayments};
    SocialPages mSocialPages;
    NotificationDetails mNotificationDetails;
    LoyaltyService mLoyalty;
    PickupTimeGrid mTimeGrid;
    FavoritesService mFavorites;
    AddressesService mAddresses;
    GeocodeAnswers mGeocode;
    HandlerBook mHandlers;
    FileShelf mFiles{[this] { return baseUrl() + "/files"; }};
    MapTiles mTiles;
    QHash<QString, QList<Answer>> mScripts;
    QHash<QString, int> mHolds;
    std::vector<Held> mHeld;
    int mProbeCount = 0;
};

} // namespace demo

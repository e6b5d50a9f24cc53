/*
 * Receives API calls, judges them and sends or holds the answers. A request passes from handleApi
 * to judge, which checks form and signature, and then to answerAccepted, which picks the source of
 * the answer. The call is logged with its outcome before anything is sent. Scripts and holds are
 * both keyed by "service/method", but scripts choose what is answered and holds only when.
 */
#include "DemoServer.h"

#include "EnvelopeCheck.h"
#include "FixtureAnswers.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QTcpSocket>

namespace demo {

namespace {

const QString REFRESH_TOKEN = QStringLiteral("RefreshToken");
const QString DELETE_TOKEN = QStringLiteral("DeleteToken");
const QString CREATE_TOKEN_BY_SESSION = QStringLiteral("CreateTokenBySession");

QString scriptKey(const QString& service, const QString& method)
{
    return service + "/" + method;
}

// How a signed call whose credentials do not hold is answered, and what the log says of it.
struct Refusal
{
    QString resultCode;
    QString problem; // "" when the call itself is sound, as with an expired token
};

// Gives nothing when the call may go on. The result code depends on the method as well as the
// verdict: a bad signature is cas301 for CreateTokenBySession, cas401 for RefreshToken and s151
// otherwise.
std::optional<Refusal> refusal(const Credentials::Check& check, const QString& method)
{
    const QString badSignature = QStringLiteral("signature does not match");
    const QString unknownToken = QStringLiteral("token was not issued here");
    switch (check.verdict) {
    case Credentials::Verdict::Accepted:
        return std::nullopt;
    case Credentials::Verdict::BadSignature:
        if (method == CREATE_TOKEN_BY_SESSION)
            return Refusal{"cas301", badSignature};
        return Refusal{method == REFRESH_TOKEN ? "cas401" : "s151", badSignature};
    case Credentials::Verdict::UnknownToken:
        // Answered as expired: the app then refreshes and learns that the sign-in is gone.
        return Refusal{method == REFRESH_TOKEN ? "cas401" : "s152", unknownToken};
    case Credentials::Verdict::TokenExpired:
        // An expired token must still do for these two, or a guest could neither renew the sign-in
        // nor end it.
        if (method == REFRESH_TOKEN || method == DELETE_TOKEN)
            return std::nullopt;
        return Refusal{"s152", ""};
    }
    return std::nullopt;
}

} // namespace

DemoServer::DemoServer(QObject* parent) : QObject(parent)
{
    // The services register in one shared handler book, where answerAccepted looks them up; the
    // file, page and tile parts add their own routes to the HTTP server instead.
    mAuth.install(mHandlers);
    mProfiles.install(mHandlers);
    mOrders.install(mHandlers);
    mStartup.install(mHandlers);
    mPayments.install(mHandlers);
    mNotificationDetails.install(mHandlers);
    mLoyalty.install(mHandlers);
    mTimeGrid.install(mHandlers);
    mFavorites.install(mHandlers);
    mAddresses.install(mHandlers);
    mGeocode.install(mHandlers);
    mFiles.install(mServer);
    mBankPages.install(mServer);
    mSocialPages.install(mServer);
    mTiles.install(mServer);

    mServer.route("/api/", QHttpServerRequest::Method::Post,
                  [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                      handleApi(request, std::move(responder));
                  });
    // Reachability probes are counted here and do not enter the request log.
    mServer.route("/", [this] {
        ++mProbeCount;
        return QHttpServerResponse("text/plain", "ok");
    });
}

DemoServer::~DemoServer() = default;

quint16 DemoServer::listen(quint16 port)
{
    mPort = mServer.listen(QHostAddress::LocalHost, port);
    return mPort;
}

// The port is 0 until listen succeeds. The services get this address through a callback, not a
// copy, because they are constructed before the port is known.
QString DemoServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(mPort);
}

QString DemoServer::apiUrl() const
{
    return baseUrl() + "/api/";
}

QString DemoServer::pingUrl() const
{
    return baseUrl() + "/";
}

// Scripted answers wait in a queue until a call passes the form and signature checks; a refused
// call does not use one up.
void DemoServer::script(const QString& service, const QString& method, const Answer& answer)
{
    mScripts[scriptKey(service, method)].append(answer);
}

// Holds add up: calling this twice holds the next two calls. Refused calls count as well, since
// the hold applies to whatever judge returned.
void DemoServer::holdNext(const QString& service, const QString& method)
{
    ++mHolds[scriptKey(service, method)];
}

void DemoServer::releaseHeld()
{
    // The list is emptied before the first answer goes out, so heldCount is already 0 while they
    // are being sent.
    std::vector<Held> held = std::exchange(mHeld, {});
    for (Held& entry : held)
        respond(*entry.responder, entry.answer);
}

// The answer is worked out at once even if it is then held, so changes made by a handler take
// effect when the call arrives, not at releaseHeld.
void DemoServer::handleApi(const QHttpServerRequest& request, QHttpServerResponder&& responder)
{
    LoggedRequest entry;
    entry.rawBody = request.body();
    entry.contentType = request.value("Content-Type");
    const Answer answer = judge(entry);
    entry.status = answer.status;
    entry.resultCode = answer.resultCode();
    mLog.append(std::move(entry));
    // Emitted before the answer is sent and before the holds are read, so a directly connected
    // slot can still hold this very call. The slot must leave the entry in the log, because last()
    // is read next.
    emit requestLogged(mLog.size() - 1);

    int& holds = mHolds[scriptKey(mLog.last().service, mLog.last().method)];
    if (holds > 0) {
        --holds;
        // The responder lives only as long as this handler, so it is moved to the heap to answer
        // later.
        mHeld.push_back({answer, std::make_unique<QHttpServerResponder>(std::move(responder))});
    } else {
        respond(responder, answer);
    }
}

// Fills the entry as it goes, so the log shows service, method and problems of refused calls too.
// A body that is not a JSON object parses to an empty one and fails the form check with HTTP 400.
Answer DemoServer::judge(LoggedRequest& entry)
{
    entry.body = QJsonDocument::fromJson(entry.rawBody).object();
    entry.service = entry.body.value("service").toString();
    entry.method = entry.body.value("method").toString();
    entry.data = entry.body.value("data").toObject();

    entry.problems = EnvelopeCheck::problems(entry.body);
    // Comparing only the start lets a suffix such as "; charset=utf-8" through.
    if (!entry.contentType.startsWith("application/json"))
        entry.problems << "content type is not JSON";
    if (!entry.problems.isEmpty())
        return Answer::httpError(400, entry.problems.join("; "));

    ApiCall call{entry.service, entry.method, entry.data, entry.body.value("isSigned").toBool()};
    if (call.isSigned) {
        const Credentials::Check check = mCredentials.verify(call.service, call.method, call.data);
        // The guest comes from the signature check, never from the unsigned part of the flow; it
        // stays null for a call signed without a token.
        call.guest = check.guest;
        call.withPin = check.withPin;
        if (const std::optional<Refusal> refused = refusal(check, call.method)) {
            if (!refused->problem.isEmpty())
                entry.problems << refused->problem;
            return Answer::reply(refused->resultCode);
        }
    }
    return answerAccepted(call);
}

// The order of the sources matters: a script overrides a handler once, and a handler hides a
// fixture of the same name. With two scripts queued, the third call reaches the handler again.
Answer DemoServer::answerAccepted(const ApiCall& call)
{
    QList<Answer>& scripted = mScripts[scriptKey(call.service, call.method)];
    if (!scripted.isEmpty())
        return scripted.takeFirst();
    if (const Handler* handler = mHandlers.find(call.service, call.method))
        return (*handler)(call);
    if (const std::optional<Answer> fixture = FixtureAnswers::find(call.service, call.method))
        return *fixture;
    return Answer::httpError(404, "unknown call " + scriptKey(call.service, call.method));
}

void DemoServer::respond(QHttpServerResponder& responder, const Answer& answer)
{
    // A client that gave up on a held answer has closed its socket.
    if (!responder.socket() || responder.socket()->state() != QAbstractSocket::ConnectedState)
        return;
    responder.write(answer.body, answer.contentType,
                    static_cast<QHttpServerResponder::StatusCode>(answer.status));
}

} // namespace demo

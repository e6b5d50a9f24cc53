#pragma once

#include "common/events/ApiEvent.h"
#include "common/models/RequestModel.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace common {

// The app's JSON-over-HTTP transport: posts each request whole to the API address and turns
// every answer, failure and connectivity report into one ApiEvent for a single callback.
// TLS peers are always verified; an address that is neither https nor on the loopback host
// is refused, and calls to it fail as faults.
class ApiManager
{
public:
    using Callback = std::function<void(const ApiEvent&)>;

    static inline const QString DEFAULT_CONTENT_TYPE = QStringLiteral("application/json; charset=UTF-8");
    // A call that has not finished by then fails, so a hung connection never keeps the
    // modal busy loader up for good.
    static constexpr int TRANSFER_TIMEOUT_MS = 60000;

    ApiManager() = delete;

    // Stores the API address. The first call also creates the HTTP client and the
    // reachability monitor, which probes its own address or else the API address.
    static void init(const QString& address, const QString& reachabilityAddress = {});

    // The API address init stored, the one address of every call; empty before init or when
    // init refused it.
    static QUrl address();

    // The outcome of an answer text to the request: a success when it reads as a truthy JSON
    // value, else a data error.
    static ApiEvent answerOutcome(const RequestPtr& request, const QByteArray& text);

    // Replaces the callback; while none is set outcomes are dropped.
    static void setCallbackListener(Callback callback);

    // Starts one call and returns at once; an empty url means the API address.
    static void send(const RequestPtr& data, const QString& urlRequestMethod = QStringLiteral("POST"),
                     const QString& url = {}, const QString& contentType = DEFAULT_CONTENT_TYPE);

    // Cancels the first running call of that uid; nothing is reported for it.
    static void cancel(const QString& uid);

    // Restarts the reachability monitor, which probes anew.
    static void checkInternetStatus();

    // False before init, else the monitor's verdict.
    static bool available();

    // https anywhere, http only on the loopback host.
    static bool isAllowedAddress(const QUrl& address);

    static void setTransferTimeout(int milliseconds);

    // Back to the state before init, for tests: running calls are dropped unreported.
    static void reset();
};

} // namespace common

#pragma once

#include "support/DemoServerFixture.h"

#include "common/controls/popups/BusyLoaderSink.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

// The busy loader of a test: it keeps every request it was shown.
class RecordingLoader : public common::BusyLoaderSink
{
public:
    void request(const common::RequestPtr& request) override { shown.append(request); }
    void removeRequestById(const QString&) override {}

    QList<common::RequestPtr> shown;
};

// A test of the request catalogue against the demo server. Every state holder starts
// afresh, the edition is the test deployment's "beta" (holder 7), account "42" is chosen,
// the busy loader records, and each answered request leaves the registry as the main
// controller's answer handler makes it.
class CatalogueFixture : public DemoServerFixture
{
protected:
    static inline const QString PHONE_DIGITS = QStringLiteral("9001234567");
    static inline const QString ACCOUNT_ID = QStringLiteral("42");

    void SetUp() override;
    void TearDown() override;

    // Signs in through the catalogue as the login screen and the answer handler do:
    // phone, SMS code, PIN, tokens. The loader is emptied afterwards.
    void signIn();

    // Runs a call that sends one request and waits for its answer; gives the request as
    // the server logged it, or an empty entry (and a failure) when nothing was sent.
    demo::LoggedRequest sentBy(const std::function<void()>& call);

    // True when the call registers nothing, shows nothing on the loader and the server
    // logs nothing of it before a call that is always sent.
    bool sendsNothing(const std::function<void()>& call);

    // {"service", "method", "isSigned", "data"} of a logged call, without the envelope
    // fields of its data. The guest's session and refresh token read as "<session>"
    // and "<refreshToken>", since the server makes them anew in every test.
    static QJsonObject withoutEnvelope(const demo::LoggedRequest& entry);

    // A golden request of tests/fixtures/requests/.
    static QJsonObject golden(const QString& name);

    RecordingLoader loader;
};

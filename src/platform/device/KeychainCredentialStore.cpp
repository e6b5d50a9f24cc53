/*
 * Turns QtKeychain's asynchronous jobs into blocking calls: read(), write() and isAvailable() each
 * build a job for mService and pass it to runToEnd(), which runs a local event loop until the job
 * reports or the time limit passes. The job's error code then decides the result, and a time-out
 * counts as a failure.
 */
#include "platform/device/KeychainCredentialStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace platform {

namespace {

constexpr int ANSWER_TIMEOUT_MS = 5000;
const QString PROBE_KEY = QStringLiteral("availability-probe");

// Runs the job to its end and deletes it. Gives the job's error, or nothing when the
// service did not answer in time; a job still running then deletes itself once it ends.
template <typename JobType, typename OnFinished>
std::optional<QKeychain::Error> runToEnd(JobType* job, OnFinished onFinished)
{
    // The job has to outlive its finished signal, because error() and onFinished() use it after
    // the loop.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(ANSWER_TIMEOUT_MS, &loop, &QEventLoop::quit);
    job->start();
    // A job that ends within start() has called quit() on a loop not yet running; exec() would
    // then wait for the timer.
    if (!finished)
        loop.exec();
    if (!finished) {
        // A late finish no longer reaches the lambda and its dead locals: the connection ends with
        // the loop.
        job->setAutoDelete(true);
        return std::nullopt;
    }
    const QKeychain::Error error = job->error();
    onFinished(*job);
    delete job;
    return error;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service) : mService(std::move(service)) {}

std::optional<QString> KeychainCredentialStore::read(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(mService);
    job->setKey(key);
    std::optional<QString> text;
    runToEnd(job, [&text](QKeychain::ReadPasswordJob& done) {
        if (done.error() == QKeychain::NoError)
            text = done.textData();
    });
    return text;
}

bool KeychainCredentialStore::write(const QString& key, const QString& text)
{
    auto* job = new QKeychain::WritePasswordJob(mService);
    job->setKey(key);
    job->setTextData(text);
    // An empty optional is unequal to NoError, so a time-out gives false.
    return runToEnd(job, [](QKeychain::WritePasswordJob&) {}) == QKeychain::NoError;
}

bool KeychainCredentialStore::isAvailable()
{
    auto* job = new QKeychain::ReadPasswordJob(mService);
    job->setKey(PROBE_KEY);
    const auto error = runToEnd(job, [](QKeychain::ReadPasswordJob&) {});
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

} // namespace platform

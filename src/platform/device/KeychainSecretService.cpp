#include "platform/device/KeychainSecretService.h"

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
    if (!finished)
        loop.exec();
    if (!finished) {
        job->setAutoDelete(true);
        return std::nullopt;
    }
    const QKeychain::Error error = job->error();
    onFinished(*job);
    delete job;
    return error;
}

} // namespace

KeychainSecretService::KeychainSecretService(QString service) : mService(std::move(service)) {}

std::optional<QString> KeychainSecretService::read(const QString& key)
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

void KeychainSecretService::startWrite(const QString& key, const QString& text,
                                       std::function<void(bool written)> done)
{
    auto* job = new QKeychain::WritePasswordJob(mService);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(text);
    // The job deletes itself once it has reported.
    QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* ended) {
        done(ended->error() == QKeychain::NoError);
    });
    job->start();
}

bool KeychainSecretService::isAvailable()
{
    auto* job = new QKeychain::ReadPasswordJob(mService);
    job->setKey(PROBE_KEY);
    const auto error = runToEnd(job, [](QKeychain::ReadPasswordJob&) {});
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}

} // namespace platform

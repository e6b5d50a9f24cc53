/*
 * Gives the fuzz targets one offscreen application with throwaway folders, and shared helpers for
 * input bytes, files and failures. startApplication comes first: it creates the application and
 * the cache folder, whose path cacheFolder reports as empty until then. A broken rule goes through
 * fail, which prints it and aborts the process.
 */
#include "FuzzHost.h"

#include "common/utils/CacheDirectory.h"
#include "common/utils/Device.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzzing {

namespace {

// Never deleted: the fuzzer ends the program from anywhere, while statics of the targets that
// need the application may still be alive.
QApplication* application = nullptr;
std::unique_ptr<QTemporaryDir> cache;

void removeFolders()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    cache.reset();
}

} // namespace

void startApplication(int* argc, char*** argv)
{
    if (application)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QStandardPaths::setTestModeEnabled(true);
    application = new QApplication(*argc, *argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ovenlark-fuzz"));
    // The process id keeps the data folders of parallel runs apart, so removeFolders deletes only
    // this run's own.
    QCoreApplication::setApplicationName(
        QStringLiteral("ovenlark-fuzz-%1").arg(QCoreApplication::applicationPid()));
    cache = std::make_unique<QTemporaryDir>();
    common::CacheDirectory::setRoot(cache->path());
    std::atexit(removeFolders);
}

QString cacheFolder()
{
    return cache ? cache->path() : QString();
}

void setEdition()
{
    common::Device::setApplication(QStringLiteral("fuzz.ovenlark"), QStringLiteral("1.0.0"));
}

QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write fails as well, so no target goes on with a truncated input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(path));
}

void fail(const QString& rule)
{
    std::fprintf(stderr, "fuzz rule broken: %s\n", qPrintable(rule));
    std::abort();
}

void dropDisposed()
{
    // Objects given to deleteLater wait for an event loop, and none runs between inputs; without
    // this they would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace fuzzing

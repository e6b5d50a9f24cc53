#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHttpServer;
class QHttpServerResponder;

namespace demo {

// The files the app downloads, served by GET /files/<name>: archives, pictures and pages. A name
// is a path below the shelf's folder; "<name>.zip" where no such file lies but a folder
// <name> does is that folder zipped on the fly, "{files}" in its JSON files standing for the
// shelf's own address (menus name their pictures so). A file in a folder named "unsized" is
// sent in chunks, without announcing its size; one in a folder named "slow" comes SLOW_MS
// late. Tests add bodies of their own, make the next fetch of a name fail or stall half way,
// and count the fetches of each name.
class FileShelf
{
public:
    static constexpr int SLOW_MS = 1500;
    static constexpr int UNSIZED_PAUSE_MS = 100;
    // Where fixtures name the shelf's address.
    static inline const QByteArray FILES_PLACEHOLDER = "{files}";

    // The address of the shelf, as the app reaches it.
    explicit FileShelf(std::function<QString()> address);
    ~FileShelf();

    void install(QHttpServer& server);

    // The served folder; by default the server's built-in "fixtures/files".
    void setFolder(const QString& folder);
    // A body served under the name, before anything in the folder.
    void put(const QString& name, const QByteArray& body);
    // The next fetch of the name is answered with that HTTP status.
    void failNext(const QString& name, int status);
    // The next fetch of the name gets its headers and the first half of its body; the rest
    // follows on releaseStalled.
    void stallNext(const QString& name);
    void releaseStalled();

    // Fetches of the name, whatever they were answered with.
    int fetchCount(const QString& name) const { return mFetches.value(name); }
    // The address of every fetch, query included, in order.
    const QList<QUrl>& fetched() const { return mFetched; }

    // The body served under the name, if any.
    std::optional<QByteArray> body(const QString& name) const;

private:
    struct Stalled
    {
        QByteArray rest;
        std::unique_ptr<QHttpServerResponder> responder;
    };

    void serve(const QString& name, QHttpServerResponder& responder);
    void serveLate(const QString& name, const QByteArray& body, QHttpServerResponder& responder);
    void serveUnsized(const QString& name, const QByteArray& body, QHttpServerResponder& responder);
    // Keeps the responder and finishes the answer after the pause.
    void later(QHttpServerResponder& responder, int milliseconds,
               std::function<void(QHttpServerResponder&)> finish);
    QString localPath(const QString& name) const;

    std::function<QString()> mAddress;
    QString mFolder;
    QHash<QString, QByteArray> mPut;
    QHash<QString, QList<int>> mFailures;
    QHash<QString, int> mStalls;
    QHash<QString, int> mFetches;
    QList<QUrl> mFetched;
    std::vector<Stalled> mStalled;
    std::vector<std::unique_ptr<QHttpServerResponder>> mLate;
    // The context of the late answers' timers, which end with the shelf.
    QObject mTimers;
};

} // namespace demo

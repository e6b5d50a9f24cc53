/*
 * Answers file fetches from bodies held in memory, from the folder or from a folder zipped on
 * demand. Each request is logged and counted first; then serve goes through a queued failure, a
 * missing body, a late answer and a stall, in that order, before a plain answer. Answers that end
 * later move their responder into mStalled or mLate, which own it until the rest is written or the
 * client is gone.
 */
#include "FileShelf.h"

#include "ZipPack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace demo {

namespace {

const QString ZIP_SUFFIX = QStringLiteral(".zip");

QByteArray contentType(const QString& name)
{
    if (name.endsWith(ZIP_SUFFIX))
        return "application/zip";
    if (name.endsWith(".png"))
        return "image/png";
    if (name.endsWith(".jpg") || name.endsWith(".jpeg"))
        return "image/jpeg";
    if (name.endsWith(".json"))
        return "application/json";
    if (name.endsWith(".html"))
        return "text/html; charset=utf-8";
    return "application/octet-stream";
}

bool inFolder(const QString& name, const char* folder)
{
    // Compares whole path parts: "slow/a.zip" is in "slow", "slowly/a.zip" is not.
    return name.split(u'/').contains(QLatin1String(folder));
}

QByteArray chunk(const QByteArray& data)
{
    // The size line is hexadecimal, so 26 bytes are announced as "1a". Empty data gives "0" and
    // two line ends, which closes a chunked body.
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

bool connected(const QHttpServerResponder& responder)
{
    // The client may have hung up while its answer was waiting, so late writes ask this first.
    return responder.socket() && responder.socket()->state() == QAbstractSocket::ConnectedState;
}

} // namespace

FileShelf::FileShelf(std::function<QString()> address)
    : mAddress(std::move(address)), mFolder(QStringLiteral(":/demo/fixtures/files"))
{
}

FileShelf::~FileShelf() = default;

void FileShelf::install(QHttpServer& server)
{
    server.route(
        "/files/<arg>", QHttpServerRequest::Method::Get,
        [this](const QUrl& name, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            mFetched.append(request.url());
            serve(name.path(), responder);
        });
}

void FileShelf::setFolder(const QString& folder)
{
    mFolder = folder;
}

void FileShelf::put(const QString& name, const QByteArray& body)
{
    mPut.insert(name, body);
}

void FileShelf::failNext(const QString& name, int status)
{
    mFailures[name].append(status);
}

void FileShelf::stallNext(const QString& name)
{
    ++mStalls[name];
}

void FileShelf::releaseStalled()
{
    // Taking the whole list leaves mStalled empty at once; the responders are destroyed when this
    // local list goes out of scope, whether written to or not.
    std::vector<Stalled> stalled = std::exchange(mStalled, {});
    for (Stalled& entry : stalled) {
        if (connected(*entry.responder))
            entry.responder->writeBody(entry.rest);
    }
}

QString FileShelf::localPath(const QString& name) const
{
    // cleanPath resolves "..", so a name that climbs out of the folder loses the prefix and gives
    // a null string. The slash in the comparison keeps a sibling such as "files2" from passing as
    // "files".
    const QString folder = QDir::cleanPath(mFolder);
    const QString path = QDir::cleanPath(folder + u'/' + name);
    return path.startsWith(folder + u'/') ? path : QString();
}

std::optional<QByteArray> FileShelf::body(const QString& name) const
{
    // Asks contains rather than testing the value, so an empty body that was put is still served.
    if (mPut.contains(name))
        return mPut.value(name);
    const QString path = localPath(name);
    if (path.isNull())
        return std::nullopt;
    QFile file(path);
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        return file.readAll();
    if (name.endsWith(ZIP_SUFFIX)) {
        // "menus/a.zip" falls back to the folder "menus/a". The address is asked for while
        // zipping, not when the shelf is built, and is filled into JSON entries only.
        const QString folder = path.chopped(ZIP_SUFFIX.size());
        if (QFileInfo(folder).isDir())
            return ZipPack::folder(folder, [this](ZipPack::Entry& file) {
                if (file.name.endsWith(QStringLiteral(".json")))
                    file.bytes.replace(FILES_PLACEHOLDER, mAddress().toUtf8());
            });
    }
    return std::nullopt;
}

void FileShelf::serve(const QString& name, QHttpServerResponder& responder)
{
    ++mFetches[name];
    QList<int>& failures = mFailures[name];
    if (!failures.isEmpty()) {
        // Statuses queued for one name are used up one per fetch, in the order of the failNext
        // calls, and before the body is even looked up.
        responder.write(static_cast<QHttpServerResponder::StatusCode>(failures.takeFirst()));
        return;
    }
    const std::optional<QByteArray> found = body(name);
    if (!found) {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return;
    }
    // A name in a "slow" folder returns here, so stalls queued for it are not used up.
    if (inFolder(name, "slow")) {
        serveLate(name, *found, responder);
        return;
    }
    int& stalls = mStalls[name];
    if (stalls == 0) {
        if (inFolder(name, "unsized"))
            serveUnsized(name, *found, responder);
        else
            responder.write(*found, contentType(name));
        return;
    }
    --stalls;
    // Of 5 bytes, 2 go out now and 3 wait. The announced length is that of the whole body, so the
    // client keeps waiting for the rest.
    const qsizetype half = found->size() / 2;
    responder.writeStatusLine();
    responder.writeHeaders(
        {{"Content-Type", contentType(name)}, {"Content-Length", QByteArray::number(found->size())}});
    responder.writeBody(found->left(half));
    // The move leaves the caller's responder empty, so nothing may be written through it
    // afterwards.
    mStalled.push_back({found->mid(half), std::make_unique<QHttpServerResponder>(std::move(responder))});
}

void FileShelf::serveLate(const QString& name, const QByteArray& body, QHttpServerResponder& responder)
{
    later(responder, SLOW_MS,
          [body, type = contentType(name)](QHttpServerResponder& late) { late.write(body, type); });
}

void FileShelf::serveUnsized(const QString& name, const QByteArray& body, QHttpServerResponder& responder)
{
    // Two chunks a moment apart, so that the client sees the download progress before its end.
    responder.writeStatusLine();
    responder.writeHeaders({{"Content-Type", contentType(name)}, {"Transfer-Encoding", "chunked"}});
    const qsizetype half = body.size() / 2;
    responder.writeBody(chunk(body.left(half)));
    // The second half and the closing empty chunk go out in one write, which ends the body.
    later(responder, UNSIZED_PAUSE_MS,
          [rest = body.mid(half)](QHttpServerResponder& late) { late.writeBody(chunk(rest) + chunk({})); });
}

void FileShelf::later(QHttpServerResponder& responder, int milliseconds,
                      std::function<void(QHttpServerResponder&)> finish)
{
    // Held by pointer so that the responder's address stays the same when the vector grows; the
    // timer finds its entry by that address.
    mLate.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));
    QHttpServerResponder* late = mLate.back().get();
    QTimer::singleShot(milliseconds, &mTimers, [this, late, finish = std::move(finish)] {
        const auto it = std::find_if(mLate.begin(), mLate.end(),
                                     [late](const auto& waiting) { return waiting.get() == late; });
        if (it == mLate.end())
            return;
        if (connected(**it))
            finish(**it);
        // Dropped whether or not the client was still there, so mLate holds only answers still
        // waiting.
        mLate.erase(it);
    });
}

} // namespace demo

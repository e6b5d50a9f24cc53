#pragma once

#include <QObject>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace common {
class DownloadManager;
}
namespace platform {
class Event;
}

namespace app {

// The chosen account's archives, menu data and theme, fetched one at a time in the order they
// were queued. Each queued address keeps its kind, so a finished download is told apart by
// what was asked for, never by its address.
class ArchiveDownloads : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(platform::Event& event)>;

    // The handler hears every notice of the queue.
    explicit ArchiveDownloads(Handler handler);
    ~ArchiveDownloads() override;

    // Makes the queue, once.
    void create();
    bool exists() const { return mManager != nullptr; }
    // Queues the address with the current time as its "time" parameter; an empty address
    // queues nothing and gives false.
    bool queue(const QString& address, const QString& kind);
    // Stops the download in flight and empties the queue, when there is one.
    void clear();

    // What saving the archive of a "complete" notice gave: its kind and a result of
    // FileManager::save. The archive goes into the chosen account's folder (the theme, with
    // one theme for all accounts, into the holder's). Menu data that cannot be read back
    // after unpacking, an unknown kind and an account id that is not one plain folder name
    // give UNREADABLE, like an archive that does not unpack.
    struct Saved
    {
        QString kind;
        int result = 0;
    };
    static Saved save(const QVariantMap& complete);

private:
    Handler mHandler;
    std::unique_ptr<common::DownloadManager> mManager;
};

} // namespace app

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace app {

// The cache folders of the accounts' downloaded archives: the menu data in
// <prefix><account id>/data/ and the theme bundle in <prefix><folder id>/theme/, below the
// app's cache directory (common::CacheDirectory). Ids come from the server: an id that is
// not one plain folder name is refused.
class FileManager
{
public:
    inline static const QString ACCOUNT_DATA = QStringLiteral("accountData");
    inline static const QString THEME_DATA = QStringLiteral("themeData");

    // Results of save.
    static constexpr int SAVED = 1;
    static constexpr int UNREADABLE = -1; // written, but no archive that could be unpacked
    static constexpr int UNWRITABLE = 0;  // folder or archive file not written, or refused

    FileManager() = delete;

    // "" on Android and iOS; elsewhere "A.B/A.B.C.D/" for the application id A.B.C.D.
    static QString defaultPath();

    // The folder id of the theme: the holder number with one theme for all accounts,
    // else the account's own id.
    static QString themeFolderId(const QString& accountId, bool unionTheme);

    // Writes the archive of the kind into the folder of the id (the account id for
    // ACCOUNT_DATA, the theme folder id for THEME_DATA) and unpacks it there.
    static int save(const QString& kind, const QByteArray& bytes, const QString& id);

    // Unpacks the archive so that it replaces the folder whole, then deletes the archive.
    // On failure the folder and the archive stay as they were.
    static bool unzip(const QString& archive, const QString& folder);

    // The parsed "rc_menu.json" (ACCOUNT_DATA) or "theme.json" (THEME_DATA) of the id;
    // nothing when it is missing, unreadable or not a JSON object.
    static std::optional<QJsonObject> open(const QString& kind, const QString& id);
    // Starts reading and parsing that file on a worker thread for the next open, which
    // takes the result when it asks for the same file and the file still holds the same bytes.
    static void openEarly(const QString& kind, const QString& id);
    // Forgets an early open that no open has taken.
    static void dropEarly();

    // The ids whose folder holds the kind's file ("rc_menu.json" or "theme.json").
    static QStringList cachedIds(const QString& kind);

    // Deletes the folder of the kind and id, so that its archive is fetched anew.
    static bool remove(const QString& kind, const QString& id);

    // The folder of the kind and id; null for an unknown kind or a refused id.
    static QString folder(const QString& kind, const QString& id);
};

} // namespace app

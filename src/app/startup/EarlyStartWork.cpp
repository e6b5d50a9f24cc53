#include "app/startup/EarlyStartWork.h"

#include "app/Main.h"
#include "common/theme/ThemeLoader.h"
#include "data/App.h"
#include "platform/engine/PictureDecoder.h"
#include "theme/AppJson.h"
#include "theme/AppTheme.h"
#include "theme/BuiltInAssets.h"
#include "utils/FileManager.h"

#include <QFontDatabase>
#include <QThreadPool>

namespace app {

namespace {

QString expectedAccount()
{
    const QString stored = App::peekStoredOwnerId(Main::STATE_FILE);
    if (!stored.isEmpty())
        return stored;
    const QStringList cached = FileManager::cachedIds(FileManager::ACCOUNT_DATA);
    return cached.size() == 1 ? cached.first() : QString();
}

// The account's own theme, else the one theme of all the holder's accounts.
QString expectedThemeFolder(const QString& account)
{
    const QStringList themes = FileManager::cachedIds(FileManager::THEME_DATA);
    for (const bool unionTheme : {false, true}) {
        const QString folder = FileManager::themeFolderId(account, unionTheme);
        if (themes.contains(folder))
            return folder;
    }
    return QString();
}

} // namespace

void EarlyStartWork::begin()
{
    BuiltInAssets::decodeEarly();
    // The font database is thread-safe. Its first use reads the system's font set, most of what
    // installing the built-in faces takes; they are still installed where the theme asks.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
    // The built-in bundle's texts and colours, parsed once; a first use waits for this one.
    QThreadPool::globalInstance()->start([] { AppJson::data(); });
    const QString account = expectedAccount();
    if (account.isEmpty())
        return;
    FileManager::openEarly(FileManager::ACCOUNT_DATA, account);
    const QString themeFolder = expectedThemeFolder(account);
    if (!themeFolder.isNull())
        common::ThemeLoader::decodeEarly(FileManager::defaultPath(), themeFolder, AppTheme::atlasName);
}

void EarlyStartWork::dropUntaken()
{
    BuiltInAssets::dropEarly();
    FileManager::dropEarly();
    platform::PictureDecoder::dropEarly();
}

} // namespace app

/*
 * Copies a fixture folder into a temporary cache, points the theme loader at it and waits for the
 * model the loader hands to its callback.
 */
#include "DownloadedTheme.h"

#include "common/theme/ThemeLoader.h"
#include "common/utils/CacheDirectory.h"
#include "theme/AppTheme.h"

#include "support/Wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace testkit {

common::ThemeLoaderModel loadDownloadedTheme(const QString& fixtureFolder)
{
    QTemporaryDir cache;
    common::CacheDirectory::setRoot(cache.path());
    const QString source = QStringLiteral(OVL_FIXTURES_DIR "/") + fixtureFolder;
    const QString folder = cache.path() + QStringLiteral("/themes/owner/theme/");
    QDir().mkpath(folder);
    for (const QString& name : QDir(source).entryList(QDir::Files))
        QFile::copy(source + "/" + name, folder + name);

    std::optional<common::ThemeLoaderModel> loaded;
    // The callback writes to a local variable, so the loader is reset before this function
    // returns.
    common::ThemeLoader::init(QStringLiteral("themes/"), QStringLiteral("owner"), app::AppTheme::atlasName,
                              [&loaded](const common::ThemeLoaderModel& model) { loaded = model; });
    common::ThemeLoader::getContent();
    waitUntil([&loaded] { return loaded.has_value(); });
    common::ThemeLoader::reset();
    // The temporary folder is deleted on return, so the cache root must stop pointing there first.
    common::CacheDirectory::setRoot(QString());
    // Without a delivered model the caller gets a default one and has to check what it received.
    return loaded.value_or(common::ThemeLoaderModel());
}

} // namespace testkit

/*
 * Resolves relative names to absolute paths below one root and gives null for those that would
 * leave it.
 */
#include "common/utils/CacheDirectory.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace common {

namespace {

QString& customRoot()
{
    static QString root;
    return root;
}

} // namespace

QString CacheDirectory::root()
{
    const QString& custom = customRoot();
    const QString root =
        custom.isNull() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : custom;
    return QDir::cleanPath(QDir(root).absolutePath());
}

void CacheDirectory::setRoot(const QString& root)
{
    customRoot() = root;
}

bool CacheDirectory::isSafeId(const QString& id)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{1,64}")));
    return pattern.match(id).hasMatch();
}

QString CacheDirectory::path(const QString& relative)
{
    if (relative.isEmpty() || QDir::isAbsolutePath(relative))
        return {};
    const QString base = root();
    const QString resolved = QDir::cleanPath(base + u'/' + relative);
    // The slash keeps neighbours out: below /a/cache, "../cache2/x" resolves to /a/cache2/x, which
    // starts with /a/cache but not with /a/cache/. The root itself is refused too.
    if (!resolved.startsWith(base + u'/'))
        return {};
    return resolved;
}

} // namespace common

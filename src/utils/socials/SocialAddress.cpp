#include "utils/socials/SocialAddress.h"

#include "common/utils/managers/ApiManager.h"

namespace app {

QString SocialAddress::origin(const QString& hostSetting)
{
    if (!hostSetting.contains(QStringLiteral("://")))
        return QStringLiteral("https://") + hostSetting;
    if (!common::ApiManager::isAllowedAddress(QUrl(hostSetting)))
        return {};
    return hostSetting.endsWith(u'/') ? hostSetting.chopped(1) : hostSetting;
}

QString SocialAddress::withQuery(const QString& address, const Pairs& pairs)
{
    QUrlQuery query;
    for (const auto& [key, value] : pairs)
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return address + u'?' + query.query(QUrl::FullyEncoded);
}

std::optional<QUrlQuery> SocialAddress::redirectPairs(const QUrl& current, const QString& redirectAddress)
{
    const QString text = current.toString(QUrl::FullyEncoded);
    if (redirectAddress.isEmpty() || !text.startsWith(redirectAddress))
        return std::nullopt;
    return QUrlQuery(text.mid(redirectAddress.size() + 1));
}

} // namespace app

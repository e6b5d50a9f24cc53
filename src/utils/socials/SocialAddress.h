#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <optional>
#include <utility>

namespace app {

// The address rules the social-network clients share: where a host setting points,
// how a query is written, and how a redirect's fragment is read back.
class SocialAddress
{
public:
    SocialAddress() = delete;

    using Pairs = QList<std::pair<QString, QString>>;

    // "https://" and the host. A setting that names its own origin is taken as it is when the
    // request transport allows it (https, or http on the loopback host for tests and the
    // demo); anything else gives "".
    static QString origin(const QString& hostSetting);

    // The address followed by the pairs in their order, each value fully percent-encoded,
    // so that no value can add a pair of its own.
    static QString withQuery(const QString& address, const Pairs& pairs);

    // When the current address starts with the redirect address: the pairs written after
    // it and the one character that follows it (the "#" of the fragment), decoded.
    static std::optional<QUrlQuery> redirectPairs(const QUrl& current, const QString& redirectAddress);
};

} // namespace app

#include "utils/socials/VKapi.h"

#include "common/utils/Loose.h"
#include "platform/device/NetworkAccess.h"
#include "values/Constants.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace app {

VKapi::VKapi(const QString& clientId, const QString& permissions, const QString& version, QObject* parent)
    : QObject(parent), mClientId(clientId), mScope(permissions), mVersion(version),
      mNetwork(platform::NetworkAccess::create(this))
{
}

QString VKapi::addPermissions(const QStringList& names)
{
    return names.join(u',');
}

QString VKapi::authorizeAddress()
{
    return SocialAddress::origin(Constants::VK_OAUTH_HOST()) + QStringLiteral("/authorize");
}

QString VKapi::redirectAddress()
{
    return SocialAddress::origin(Constants::VK_OAUTH_HOST()) + QStringLiteral("/blank.html");
}

QString VKapi::methodAddress()
{
    return SocialAddress::origin(Constants::VK_API_HOST()) + QStringLiteral("/method/");
}

QString VKapi::buildAuthRequest() const
{
    return SocialAddress::withQuery(authorizeAddress(), {{QStringLiteral("client_id"), mClientId},
                                                         {QStringLiteral("display"), display()},
                                                         {QStringLiteral("redirect_uri"), redirectAddress()},
                                                         {QStringLiteral("scope"), mScope},
                                                         {QStringLiteral("response_type"), responseType()},
                                                         {QStringLiteral("v"), mVersion},
                                                         {QStringLiteral("revoke"), revoke()}});
}

bool VKapi::isSuccess(const QUrl& currentAddress)
{
    const std::optional<QUrlQuery> pairs = SocialAddress::redirectPairs(currentAddress, redirectAddress());
    if (!pairs)
        return false;
    mToken = pairs->queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
    mUserId = pairs->queryItemValue(QStringLiteral("user_id"), QUrl::FullyDecoded);
    return true;
}

void VKapi::joinGroup(const QString& groupId)
{
    call(METHOD_GROUPS_JOIN,
         {{QStringLiteral("group_id"), groupId},
          {QStringLiteral("access_token"), mToken},
          {QStringLiteral("v"), mVersion}},
         {{QStringLiteral("operation"), METHOD_GROUPS_JOIN},
          {QStringLiteral("clientId"), mUserId},
          {QStringLiteral("groupId"), groupId}});
}

void VKapi::postOnWall(const QString& message, const QString& attachments)
{
    SocialAddress::Pairs pairs{{QStringLiteral("owner_id"), mUserId}, {QStringLiteral("message"), message}};
    if (!attachments.isEmpty())
        pairs.append({QStringLiteral("attachments"), attachments});
    pairs.append({{QStringLiteral("access_token"), mToken}, {QStringLiteral("v"), mVersion}});
    call(METHOD_WALL_POST, pairs,
         {{QStringLiteral("operation"), METHOD_WALL_POST}, {QStringLiteral("clientId"), mUserId}});
}

int VKapi::resultOf(const QByteArray& answer)
{
    const QJsonValue response = QJsonDocument::fromJson(answer).object().value(QStringLiteral("response"));
    return response.isDouble() ? common::Loose::toInt(response.toDouble()) : 0;
}

void VKapi::call(const QString& method, const SocialAddress::Pairs& pairs, QJsonObject record)
{
    const QUrl address(SocialAddress::withQuery(methodAddress() + method, pairs), QUrl::StrictMode);
    QNetworkReply* reply = mNetwork->get(QNetworkRequest(address));
    connect(reply, &QNetworkReply::finished, this, [this, reply, record]() mutable {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return;
        record.insert(QStringLiteral("result"), resultOf(reply->readAll()));
        if (mCallback)
            mCallback(record);
    });
}

} // namespace app

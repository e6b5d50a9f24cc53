#include "utils/socials/FBapi.h"

#include "utils/socials/SocialAddress.h"
#include "values/Constants.h"

namespace app {

FBapi::FBapi(const QString& clientId, const QString& permissions)
    : mClientId(clientId), mPermissions(permissions)
{
}

QString FBapi::webAddress()
{
    return SocialAddress::origin(Constants::FACEBOOK_HOST()) + u'/';
}

QString FBapi::loginAddress()
{
    return webAddress() + QStringLiteral("v2.8/dialog/oauth");
}

QString FBapi::loginSuccessAddress()
{
    return webAddress() + QStringLiteral("connect/login_success.html");
}

QString FBapi::shareAddress()
{
    return webAddress() + QStringLiteral("dialog/share");
}

QString FBapi::buildAuthRequest() const
{
    return SocialAddress::withQuery(loginAddress(), {{QStringLiteral("client_id"), mClientId},
                                                     {QStringLiteral("redirect_uri"), loginSuccessAddress()},
                                                     {QStringLiteral("display"), display()},
                                                     {QStringLiteral("response_type"), responseType()}});
}

bool FBapi::isSuccess(const QUrl& currentAddress)
{
    const std::optional<QUrlQuery> pairs =
        SocialAddress::redirectPairs(currentAddress, loginSuccessAddress());
    if (!pairs)
        return false;
    mToken = pairs->queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
    return true;
}

QString FBapi::buildShareUrl(const QString& url, const QString& successRedirectUrl) const
{
    // Full encoding writes "/" and ":" as the network expects them, and also keeps a "?" or "&"
    // of the shared address inside its own value.
    SocialAddress::Pairs pairs{{QStringLiteral("app_id"), mClientId},
                               {QStringLiteral("display"), display()},
                               {QStringLiteral("href"), url}};
    if (!successRedirectUrl.isEmpty())
        pairs.append({QStringLiteral("redirect_uri"), successRedirectUrl});
    return SocialAddress::withQuery(shareAddress(), pairs);
}

} // namespace app

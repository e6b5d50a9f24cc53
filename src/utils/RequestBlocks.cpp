/*
 * Makes small JSON blocks from the holder constant and the chosen account, and merges them into
 * request data. The account is read at each call, so a block built earlier does not follow a later
 * choice.
 */
#include "utils/RequestBlocks.h"

#include "common/utils/Loose.h"
#include "data/Place.h"
#include "values/Constants.h"

namespace app {

QJsonObject RequestBlocks::holder()
{
    return {{QStringLiteral("id"), Constants::holder()}};
}

QJsonObject RequestBlocks::owner()
{
    return {{QStringLiteral("id"), accountId()}};
}

QJsonValue RequestBlocks::accountId()
{
    return common::Loose::fromText(Place::ownerInfo().id);
}

QJsonObject RequestBlocks::withHolder(QJsonObject data)
{
    data.insert(QStringLiteral("holder"), holder());
    return data;
}

// The data comes by value, so the caller's object is unchanged; an "owner" or "holder" already in
// it is overwritten.
QJsonObject RequestBlocks::withHolderAndOwner(QJsonObject data)
{
    data.insert(QStringLiteral("owner"), owner());
    return withHolder(std::move(data));
}

QString RequestBlocks::phone(const QString& digits)
{
    return Constants::PHONE_CODE + digits;
}

} // namespace app

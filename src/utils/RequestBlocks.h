#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace app {

// The pieces that many requests carry: the holder and account blocks, the chosen
// account's id on its own, and phones with their country prefix.
class RequestBlocks
{
public:
    RequestBlocks() = delete;

    // {"id": the holder number}.
    static QJsonObject holder();
    // {"id": the chosen account's id}, the id null while none is chosen.
    static QJsonObject owner();
    // The chosen account's id, bare; null while none is chosen.
    static QJsonValue accountId();

    // The data with "holder", or "holder" and "owner", added.
    static QJsonObject withHolder(QJsonObject data);
    static QJsonObject withHolderAndOwner(QJsonObject data);

    // The phone as it leaves the app: the country prefix and the digits.
    static QString phone(const QString& digits);
};

} // namespace app

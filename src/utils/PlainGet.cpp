/*
 * Fires a GET and returns at once, sharing one network manager between calls; an address with
 * another scheme is silently dropped.
 */
#include "utils/PlainGet.h"

#include "platform/device/NetworkAccess.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace app {

void PlainGet::send(const QUrl& address)
{
    if (address.scheme() != QLatin1String("https") && address.scheme() != QLatin1String("http"))
        return;
    // Made on first use and gone with the application.
    static QPointer<QNetworkAccessManager> network;
    if (!network)
        network = platform::NetworkAccess::create();
    QNetworkReply* reply = network->get(QNetworkRequest(address));
    // Nobody keeps the reply, so it deletes itself once finished, on failure too; otherwise
    // replies would pile up in the manager.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace app

#include "utils/PlainGet.h"

#include <QCoreApplication>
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
        network = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkReply* reply = network->get(QNetworkRequest(address));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace app

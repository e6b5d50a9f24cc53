#include "platform/device/NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <unistd.h>

// Starts two requests and ends at once, before the manager's HTTP thread has run them, as a
// test does that ends right after a screen asked for its pictures. Exits with 3 when the
// manager outlives the application object; under the sanitizers, also when anything leaks.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QNetworkAccessManager* manager = platform::NetworkAccess::create();
    QObject::connect(manager, &QObject::destroyed, [] {
        if (!QCoreApplication::instance())
            _exit(3);
    });
    for (const char* path : {"/a.png", "/b.png"})
        manager->get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:9") + QLatin1String(path))));
    return 0;
}

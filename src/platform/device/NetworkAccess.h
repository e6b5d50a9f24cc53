#pragma once

class QNetworkAccessManager;
class QObject;

namespace platform {

// Makes the app's network access managers. Each goes with its owner, and at the latest from
// the application object's destructor while that object still exists: a manager left to go
// as the application's child goes after it, and the HTTP thread that a last request has only
// just started then never runs that request, whose objects are never freed.
class NetworkAccess
{
public:
    NetworkAccess() = delete;

    // A manager owned by the owner, by default the application.
    static QNetworkAccessManager* create(QObject* owner = nullptr);
};

} // namespace platform

#pragma once

#include "Answer.h"
#include "Credentials.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace demo {

// One accepted call as a service handler sees it.
struct ApiCall
{
    QString service;
    QString method;
    QJsonObject data;
    bool isSigned = false;
    // The guest whose credentials signed it; null for unsigned calls and guests without any.
    Guest* guest = nullptr;
    bool withPin = false;

    // A guest signed in with a valid token.
    bool signedIn() const { return guest && !guest->token.isEmpty() && !guest->tokenExpired; }
};

using Handler = std::function<Answer(const ApiCall& call)>;

// The built-in behaviour of the server, by "Service/Method".
class HandlerBook
{
public:
    void add(const QString& service, const QString& method, Handler handler)
    {
        mHandlers.insert(service + "/" + method, std::move(handler));
    }

    const Handler* find(const QString& service, const QString& method) const
    {
        const auto it = mHandlers.constFind(service + "/" + method);
        return it == mHandlers.cend() ? nullptr : &it.value();
    }

private:
    QHash<QString, Handler> mHandlers;
};

} // namespace demo

#pragma once

#include <QJsonObject>
#include <QStringList>

namespace demo {

// The checks a careful server makes on the form of every call before it looks at its meaning:
// the body's keys, the uid, and the envelope fields of the data with their formats.
class EnvelopeCheck
{
public:
    EnvelopeCheck() = delete;

    // What is wrong, one line each; empty when the call is well formed.
    static QStringList problems(const QJsonObject& body);
};

} // namespace demo

#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// One line of the local push socket, one notification: "received" or "opened", optionally
// "foreground" or "background", then the payload, a JSON object:
//     opened {"documentType": 8, "params": "review_123"}
// The line comes from outside the app; read() takes nothing else.
struct PushLine
{
    bool opened = false;
    std::optional<bool> foreground; // without it, the app's own state decides
    QString payload;

    // Nothing for a line of another form.
    static std::optional<PushLine> read(QByteArrayView line);
};

} // namespace platform

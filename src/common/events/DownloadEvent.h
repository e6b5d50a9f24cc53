#pragma once

#include "platform/engine/Event.h"

#include <QVariantMap>

namespace common {

// A step of a download of the download queue; its data is a key-value map.
class DownloadEvent : public platform::Event
{
public:
    // The connection for the first item has opened: "request".
    inline static const QString OPEN = QStringLiteral("open");
    // The HTTP status of the answer is known: "status".
    inline static const QString STATUS = QStringLiteral("status");
    // The transfer failed: "id", "text", "request".
    inline static const QString ERROR = QStringLiteral("error");
    // A part of the body has arrived: "bytesLoaded", "bytesTotal", "request".
    inline static const QString PROGRESS = QStringLiteral("progress");
    // The whole body has arrived: "request", "byteArray", "total", "index", "loaded".
    inline static const QString COMPLETE = QStringLiteral("complete");

    DownloadEvent(const QString& type, const QVariantMap& data) : platform::Event(type, false, data) {}
};

} // namespace common

#pragma once

#include <QString>
#include <QVariantMap>

namespace common {

// The app's own event types, and an event of one of them with its data.
class CustomEvent
{
public:
    // An operation: {"screen", "operation", and the operation's fields}.
    inline static const QString EVENT = QStringLiteral("customEvent");
    // Open or close the navigation drawer; no data.
    inline static const QString TOGGLE_MENU = QStringLiteral("toggleMenu");
    // A picture asked of the picture cache is loading or has loaded.
    inline static const QString CACHE = QStringLiteral("cache");

    explicit CustomEvent(const QString& type, bool bubbles = false, const QVariantMap& data = {})
        : mType(type), mBubbles(bubbles), mData(data)
    {
    }

    const QString& type() const { return mType; }
    bool bubbles() const { return mBubbles; }
    const QVariantMap& data() const { return mData; }

private:
    QString mType;
    bool mBubbles;
    QVariantMap mData;
};

} // namespace common

#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

namespace app {

// One level of settings (the account's "settings", the holder's settings or app
// object) read by key, as the typed settings are filled from it. A key whose value is
// missing, false, 0, NaN or empty reads as absent (as does an object or a list), so each
// default also covers those values.
class SettingsTable
{
public:
    SettingsTable() = default;
    explicit SettingsTable(const QJsonObject& settings);

    // Exactly the text "Y".
    bool isOn(const QString& key) const;
    // Anything but the text "N", absent included.
    bool isOnUnlessN(const QString& key) const;
    // The value as text (a number in its shortest form), or the fallback when absent.
    QString text(const QString& key, const QString& fallback = QString()) const;
    // The value as a 32-bit integer, or the fallback when absent or reading as 0.
    qint32 integer(const QString& key, qint32 fallback = 0) const;

private:
    struct Value
    {
        QString text;
        qint32 integer = 0;
    };

    const Value* find(const QString& key) const;

    QHash<QString, Value> mValues;
};

} // namespace app

/*
 * Converts a settings object once into a map from key to text and integer, so that later reads
 * need no JSON. Keys whose value counts as absent are left out, which lets the readers treat them
 * just like missing keys through find().
 */
#include "data/place/SettingsTable.h"

#include "common/utils/Loose.h"

namespace app {

using common::Loose;

SettingsTable::SettingsTable(const QJsonObject& settings)
{
    mValues.reserve(settings.size());
    for (auto entry = settings.constBegin(); entry != settings.constEnd(); ++entry) {
        const QJsonValue value = entry.value();
        QString text = Loose::toText(value);
        // Objects and lists have no text form; they read as absent like a falsy value.
        if (Loose::isTruthy(value) && !text.isNull())
            mValues.insert(entry.key(), {std::move(text), Loose::toInt(value)});
    }
}

const SettingsTable::Value* SettingsTable::find(const QString& key) const
{
    const auto found = mValues.constFind(key);
    // The pointer refers into the map, which is not changed after construction.
    return found == mValues.constEnd() ? nullptr : &*found;
}

bool SettingsTable::isOn(const QString& key) const
{
    const Value* value = find(key);
    // An absent key is off here, while isOnUnlessN() takes it as on.
    return value && value->text == u"Y";
}

bool SettingsTable::isOnUnlessN(const QString& key) const
{
    const Value* value = find(key);
    return !value || value->text != u"N";
}

QString SettingsTable::text(const QString& key, const QString& fallback) const
{
    const Value* value = find(key);
    return value ? value->text : fallback;
}

qint32 SettingsTable::integer(const QString& key, qint32 fallback) const
{
    const Value* value = find(key);
    // A key may be present with text and still hold the integer 0, which also gives the fallback.
    return value && value->integer != 0 ? value->integer : fallback;
}

} // namespace app

#include "common/utils/managers/LocaleManager.h"

#include "common/utils/Loose.h"

#include <QHash>

namespace common {

namespace {

using Table = QHash<QString, QString>;

struct Store
{
    QHash<QString, Table> tables;
    QString current = LocaleManager::DEFAULT_LOCALE;
};

Store& store()
{
    static Store instance;
    return instance;
}

} // namespace

void LocaleManager::addVocabulary(const QString& locale, const QJsonObject& table)
{
    Table& texts = store().tables[locale];
    for (auto entry = table.constBegin(); entry != table.constEnd(); ++entry) {
        const QJsonValue value = entry.value();
        const bool isText = value.isString() || value.isDouble() || value.isBool();
        texts.insert(entry.key(), isText ? Loose::toText(value) : QStringLiteral(""));
    }
}

void LocaleManager::addVocabularies(const QJsonObject& tablesByLocale)
{
    for (auto entry = tablesByLocale.constBegin(); entry != tablesByLocale.constEnd(); ++entry) {
        if (entry.value().isObject())
            addVocabulary(entry.key(), entry.value().toObject());
    }
}

QString LocaleManager::getTranslate(const QString& key)
{
    const QString empty = QStringLiteral("");
    // Lookups walk the dotted path "locale.key" over flat tables, so a locale or key
    // holding a dot is never found.
    if (key.contains(u'.') || store().current.contains(u'.'))
        return empty;
    const auto table = store().tables.constFind(store().current);
    if (table == store().tables.constEnd())
        return empty;
    return table->value(key, empty);
}

QString LocaleManager::translateOrKeep(const QString& keyOrText)
{
    const QString translated = getTranslate(keyOrText);
    return translated.isEmpty() ? keyOrText : translated;
}

QString LocaleManager::locale()
{
    return store().current;
}

void LocaleManager::setLocale(const QString& locale)
{
    store().current = locale;
}

QString LocaleManager::localeForDate()
{
    QString code = store().current;
    const qsizetype underscore = code.indexOf(u'_');
    if (underscore >= 0)
        code[underscore] = u'-';
    return code;
}

void LocaleManager::clear()
{
    store().tables.clear();
}

void LocaleManager::reset()
{
    store() = Store();
}

} // namespace common

#include "common/utils/managers/LocaleManager.h"

#include "common/utils/Loose.h"

#include <QHash>

namespace common {

namespace {

using Table = QHash<QString, QString>;

// Lookups resolve the dotted path "locale.key" over flat tables, so a locale or a key
// holding a dot is never found: such keys are not stored, and such a locale has no
// table to look in.
bool isFindable(const QString& name)
{
    return !name.contains(u'.');
}

struct Store
{
    QHash<QString, Table> tables;
    QString current = LocaleManager::DEFAULT_LOCALE;
    // The current locale's table, found again whenever the tables or the locale change,
    // so that a lookup is one hash access.
    const Table* currentTable = nullptr;

    void findCurrentTable()
    {
        const auto table = tables.constFind(current);
        currentTable = table != tables.constEnd() && isFindable(current) ? &*table : nullptr;
    }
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
    texts.reserve(texts.size() + table.size());
    for (auto entry = table.constBegin(); entry != table.constEnd(); ++entry) {
        if (!isFindable(entry.key()))
            continue;
        const QJsonValue value = entry.value();
        const bool isText = value.isString() || value.isDouble() || value.isBool();
        texts.insert(entry.key(), isText ? Loose::toText(value) : QStringLiteral(""));
    }
    store().findCurrentTable();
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
    const Table* table = store().currentTable;
    return table ? table->value(key, empty) : empty;
}

QString LocaleManager::getTranslate(const QString& key, const QString& locale)
{
    const QString empty = QStringLiteral("");
    const auto table = store().tables.constFind(locale);
    if (table == store().tables.constEnd() || !isFindable(locale))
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
    store().findCurrentTable();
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
    store().currentTable = nullptr;
}

void LocaleManager::reset()
{
    store() = Store();
}

} // namespace common

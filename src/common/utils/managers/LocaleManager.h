#pragma once

#include <QJsonObject>
#include <QString>

namespace common {

// The translation store: one key-to-text table per locale code and the current
// locale. Tables are filled in layers (built-in texts, account texts, theme texts);
// a later layer overwrites equal keys of an earlier one.
class LocaleManager
{
public:
    LocaleManager() = delete;

    static inline const QString DEFAULT_LOCALE = QStringLiteral("ru_RU");

    // Merges one locale's table: numbers and booleans are kept as their text,
    // null (or any nested value) as nothing.
    static void addVocabulary(const QString& locale, const QJsonObject& table);
    // Merges a whole layer: locale code to key to text. Entries that are not tables are skipped.
    static void addVocabularies(const QJsonObject& tablesByLocale);

    // The current locale's text for the key; "" when there is none. There is no
    // fallback to another locale or to the key.
    static QString getTranslate(const QString& key);
    // The same in the locale given.
    static QString getTranslate(const QString& key, const QString& locale);
    // For what may be a key or a ready text: the key's text when it has one, else the text.
    static QString translateOrKeep(const QString& keyOrText);

    static QString locale();
    // Makes the code current; no table is loaded or dropped.
    static void setLocale(const QString& locale);
    // The current code in the form date formatters take: "ru_RU" gives "ru-RU".
    static QString localeForDate();

    // Drops every table and keeps the current locale.
    static void clear();
    // Back to the start of the run: no tables and the default locale. For tests.
    static void reset();
};

} // namespace common

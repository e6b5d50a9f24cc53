#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringView>

namespace common {

// The loose reading rules for outside data (server answers, menu data, settings):
// a missing, null, false, 0, NaN or empty value counts as absent, numbers may come
// as texts and ids compare across numbers and texts.
class Loose
{
public:
    Loose() = delete;

    // False for missing, null, false, 0, NaN and ""; true for any other value,
    // including the texts "0" and "N" and every object or list.
    static bool isTruthy(const QJsonValue& value);

    // A number, a boolean or a decimal text as a real; anything unreadable gives 0.
    static double toReal(const QJsonValue& value);

    // The value as a real, cut toward zero and wrapped into 32 bits; unreadable gives 0.
    static qint32 toInt(const QJsonValue& value);
    static qint32 toInt(double value);

    // A text as it is, a number in its shortest decimal form ("7", "120.5"), a boolean
    // as "true" or "false"; missing, null, NaN, objects and lists give a null text.
    static QString toText(const QJsonValue& value);
    static QString toText(double value);

    // The value as text when it is truthy, else the fallback.
    static QString textOr(const QJsonValue& value, const QString& fallback);
    // The value as text when it is truthy, else the empty (not null) text.
    static QString textOrEmpty(const QJsonValue& value);

    // The JSON form of a text field: a null text is written as null.
    static QJsonValue fromText(const QString& text);

    // Ids are texts or numbers: the number 7 equals the text "7". An absent id
    // (missing, null, an object) never equals anything.
    static bool sameId(const QJsonValue& a, const QJsonValue& b);

    // The items of a server list that are objects with a truthy text or number at the id key,
    // in their order: anything else would make a blank record.
    static QJsonArray objectsWithId(const QJsonArray& list, const QString& idKey = QStringLiteral("id"));

    // The value at a dotted path ("currency.0.code": lists take an index). A missing
    // key, a step through a non-container and a falsy value at the end all give undefined.
    static QJsonValue at(const QJsonObject& root, QStringView dottedPath);
};

} // namespace common

#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace testkit {

// One key of the built-in translation tables, with the locales whose table holds it.
struct BuiltInKey
{
    QString key;
    QStringList locales;
};

// The keys of tests/fixtures/theme/built-in-keys.txt by section ("screen", "screen-unread",
// "message", "mended").
using BuiltInKeys = QMap<QString, QList<BuiltInKey>>;

BuiltInKeys readBuiltInKeys();

} // namespace testkit

#pragma once

#include <QJsonObject>

namespace app {

// The built-in theme bundle, shaped like a downloaded one: {"version": "38",
// "colors": {key: colour}, "translates": {locale: {key: text}}}. It lets the first
// screens draw before any account data or theme exists. Read once, never changed.
class AppJson
{
public:
    AppJson() = delete;

    static const QJsonObject& data();
    // "version" as the number themes are compared by.
    static int version();
    // Adds every built-in locale table to the translation store. These texts are its
    // lowest layer: call it first at start and again after the store is cleared.
    static void addTranslations();
};

} // namespace app

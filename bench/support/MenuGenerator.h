#pragma once

#include <QByteArray>

namespace bench {

// The size of a generated account menu.
struct MenuSize
{
    int products = 10000;
    int sections = 500;
    int cities = 50;
    int streetsPerCity = 5000;
    int locales = 3;
    int textsPerLocale = 6000;
};

// The bytes of a menu-data file of that size, shaped like the real ones: every name
// is a translation key with a text in each locale, products have pictures and
// nutrition facts, a quarter of them modifiers, half of the news have ended.
QByteArray generateMenu(const MenuSize& size = MenuSize());

} // namespace bench

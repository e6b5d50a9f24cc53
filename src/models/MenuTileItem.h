#pragma once

#include "common/models/ImageModel.h"

#include <QMetaType>
#include <QString>

namespace app {

struct CategoryObject;
struct ProductObject;

// One tile of a menu level, as the tiles show it: texts translated and formatted, the picture
// facts looked up. A section tile carries id, index, name, preview and type; a product tile
// every field. The card pagers get the tapped record and read its id and index.
struct MenuTileItem
{
    static inline const QString TYPE_SECTION = QStringLiteral("section");

    static MenuTileItem forSection(const CategoryObject& section, int index);
    // Every field but type: the favourites list picks its tile kind itself.
    static MenuTileItem forProduct(const ProductObject& product, int index);
    // forProduct with the tile kind of the account's layout.
    static MenuTileItem forLevelProduct(const ProductObject& product, int index);

    // The account's product layout: productContentType, where 1, 2 and 4 name a layout and
    // any other value falls back to 1.
    static int productLayout();
    // "renderer" + the layout, + "complicated" for a product ordered by a call-back request.
    static QString productType(const ProductObject& product);
    // The translated name; with grouping by name on, the part before the first splitter.
    static QString productName(const ProductObject& product);
    // "120 rub", or the "from" text of a complex product whose price from is above 0.
    static QString priceText(const ProductObject& product);
    // With variants or modifiers: its pieces go through a pop-up, never straight in.
    static bool isComplexProduct(const ProductObject& product);
    // "120 rub": the amount, a blank, the translated currency name.
    static QString money(double amount);

    QString id;
    int index = -1;
    QString name;
    QString description;
    QString price;
    QString oldPrice; // empty without an old price
    bool isComplex = false;
    common::ImageModel preview;
    QString type;
};

} // namespace app

Q_DECLARE_METATYPE(app::MenuTileItem)

#pragma once

#include "common/models/ImageModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace app {

struct ProductObject;

// One section of a product card, of the kind its type names; each kind reads its own fields.
//   "title": id, isPresent, preview, standard (source, width, height) and title
//   "description": description (may be empty) and weight in grams
//   "properties": items, in the product's order
//   "values": energy, farbs, fats, carbs
struct ProductCardSection
{
    static inline const QString TITLE = QStringLiteral("title");
    static inline const QString DESCRIPTION = QStringLiteral("description");
    static inline const QString PROPERTIES = QStringLiteral("properties");
    static inline const QString VALUES = QStringLiteral("values");

    // One labelled icon of the properties section.
    struct Property
    {
        QString id;
        QString source; // the icon's address, may be empty
        QString title;  // translated
    };

    QString type;

    QString id;
    bool isPresent = false;
    common::ImageModel preview;
    common::ImageModel standard;
    QString title;

    QString description;
    double weight = 0;

    QList<Property> items;

    double energy = 0;
    double farbs = 0; // the menu data's "fiberAmount", shown as the proteins
    double fats = 0;
    double carbs = 0;
};

// The sections of a product's card, in order: the title always; the description when the
// translated description is not empty or the weight is above 0; the properties that the
// property table holds, when any; the nutrition values when one of them is above 0. The
// product card pages and the present page build their cards with it.
QList<ProductCardSection> productCardSections(const ProductObject& product);

} // namespace app

Q_DECLARE_METATYPE(app::ProductCardSection)
Q_DECLARE_METATYPE(app::ProductCardSection::Property)

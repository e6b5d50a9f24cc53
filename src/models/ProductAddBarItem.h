#pragma once

#include <QMetaType>
#include <QString>

namespace app {

struct ProductObject;

// What the add bar of an ordinary product card page shows, made anew at every commit of the
// page. Its plus and minus send it back, so that the pager finds the product by its index.
struct ProductAddBarItem
{
    static ProductAddBarItem of(const ProductObject& product, int index);

    QString id;
    int index = -1; // the page's position in the pager
    bool isComplex = false;
    double oldPrice = 0; // 0 without one
    QString price;       // the price text
};

} // namespace app

Q_DECLARE_METATYPE(app::ProductAddBarItem)

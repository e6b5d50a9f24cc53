#pragma once

#include "controls/screens/ProductPagerScreen.h"

namespace app {

// The present page ("presentScreen"): one card page per present, in the presents order, opened
// at the index of the record it is given (a catalogue tile's, or the home strip's {id, index});
// an index past the last page opens the last one. Each page's bar shows the points price and
// changes the present's own cart line by one unit; the app-bar counter follows the cart.
class PresentScreen : public ProductPagerScreen
{
    Q_OBJECT
public:
    PresentScreen();

    void cart_eventHandler() override;

protected:
    QString titleFor(const QVariant& data) const override;
    QList<ProductObject> pagesFor(const QVariant& data) const override;
    QString pageKind(const ProductObject& product) const override;
    void addPageFactories(platform::List* pager) override;
    void pageOperation(const QString& operation, const QVariant& item) override;
    int pageInRange(int page) const override;
};

} // namespace app

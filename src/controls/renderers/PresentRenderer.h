#pragma once

#include "controls/renderers/ProductPageRenderer.h"

namespace app {

class PresentRendererAddFragment;

// One page of the present page: the present's card sections over the bar with its points price
// and the buttons of its own cart line.
class PresentRenderer : public ProductPageRenderer
{
    Q_OBJECT
public:
    // Room under the last section, over which the bar lies.
    static constexpr qreal SECTIONS_BOTTOM_MARGIN = 48;

    PresentRenderer();

    PresentRendererAddFragment* addBar() const { return mBar; }

protected:
    void commitBar(const ProductObject& present) override;

private:
    explicit PresentRenderer(PresentRendererAddFragment* bar);

    PresentRendererAddFragment* mBar;
};

} // namespace app

/*
 * Turns a check into a radio-styled row that does not toggle itself and takes its label from the
 * item.
 */
#include "controls/renderers/ChoiceCheckRenderer.h"

#include "theme/AppTheme.h"

namespace app {

ChoiceCheckRenderer::ChoiceCheckRenderer(qreal maxWidth)
{
    setToggle(false);
    setStyleName(AppTheme::STYLE_CHECK_AS_RADIO);
    setMaxWidth(maxWidth);
}

void ChoiceCheckRenderer::draw()
{
    // Done before the base draw, so that the same pass already works with the new label.
    if (isInvalid(Invalidation::Data))
        setLabel(data().toString());
    Check::draw();
}

} // namespace app

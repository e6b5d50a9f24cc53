/*
 * Tweens a part's vertical scale and switches its visibility and its place in the layout at the
 * end of the motion that suits the direction.
 */
#include "controls/components/VerticalFold.h"

#include "platform/engine/DisplayObject.h"
#include "platform/engine/Tween.h"

#include <QPointer>

namespace app {

void VerticalFold::apply(platform::DisplayObject* part, bool folded, QObject* owner)
{
    const qreal target = folded ? 0 : 1;
    if (!folded) {
        part->setVisible(true);
        part->setIncludeInLayout(true);
    }
    // The scale alone does not prove rest: a fold that has just begun still reads 1, and an unfold
    // asked for then must replace it.
    if (part->scaleY() == target && platform::Tween::countRunning(part, "scaleY") == 0)
        return;
    // The part may be deleted during the tween, and the guarded pointer then reads null.
    QPointer<platform::DisplayObject> heldPart(part);
    platform::Tween::to(part, SECONDS, {{"scaleY", target}},
                        {.onComplete =
                             [heldPart, folded] {
                                 if (!heldPart)
                                     return;
                                 heldPart->setVisible(!folded);
                                 heldPart->setIncludeInLayout(!folded);
                             },
                         .owner = owner});
}

void VerticalFold::fold(platform::DisplayObject* part)
{
    part->setScaleY(0);
    part->setVisible(false);
    part->setIncludeInLayout(false);
}

} // namespace app

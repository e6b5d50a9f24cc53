/*
 * Fades a row's background in and out by following one touch at a time, from its beginning to its
 * end.
 */
#include "controls/renderers/PressedBackground.h"

#include "platform/engine/DisplayObject.h"
#include "platform/engine/TouchEvent.h"
#include "platform/engine/Tween.h"

namespace app {

PressedBackground::PressedBackground(platform::DisplayObject* row, platform::DisplayObject* background)
    : QObject(row), mBackground(background)
{
    background->setAlpha(0);
    row->addEventListener(platform::Event::TOUCH, this, &PressedBackground::this_touchHandler);
}

void PressedBackground::this_touchHandler(platform::TouchEvent& event)
{
    // An id of -1 means no touch is followed, so a second finger can neither restart the fade nor
    // end it.
    if (_touchId < 0 && event.phase() == platform::TouchPhase::Began) {
        _touchId = event.id();
        fadeTo(1);
    } else if (event.id() == _touchId && event.phase() == platform::TouchPhase::Ended) {
        _touchId = -1;
        fadeTo(0);
    }
}

void PressedBackground::fadeTo(double alpha)
{
    // The background may be destroyed before this object; the QPointer is null then.
    if (mBackground)
        platform::Tween::to(mBackground, FADE_DURATION, {{"alpha", alpha}});
}

} // namespace app

/*
 * Reduces a button to the few traits a guest sees and supplies the two expected looks of a plus
 * button, so that tests can compare them as values and print them readably.
 */
#include "ButtonLook.h"

#include "platform/themekit/FadeSkin.h"
#include "platform/themekit/RippleEffect.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ValidationQueue.h"
#include "theme/AppTheme.h"
#include "theme/ColorName.h"

namespace testkit {

ButtonLook lookOf(const platform::Button* button)
{
    // Runs queued changes first, or the button would show an earlier state.
    platform::ValidationQueue::instance().validateAll();
    const auto* skin = qobject_cast<const platform::FadeSkin*>(button->defaultSkin());
    const auto* ripple = button->findChild<platform::RippleEffect*>(QString(), Qt::FindDirectChildrenOnly);
    // Missing parts get the defaults of ButtonLook: no tint reads as 0, and no ripple as Tab.
    return {skin && !skin->textureForState(platform::ControlState::Up).isNull(),
            button->iconTint().value_or(0), ripple ? ripple->kind() : platform::RippleKind::Tab};
}

ButtonLook filledPlusLook()
{
    return {true, QRgb(app::AppTheme::color(app::ColorName::white)), platform::RippleKind::ActionButton};
}

ButtonLook quietPlusLook()
{
    return {false, QRgb(app::AppTheme::color(app::ColorName::primary)), platform::RippleKind::PrimaryQuiet};
}

void PrintTo(const ButtonLook& look, std::ostream* out)
{
    *out << (look.filled ? "filled" : "without background") << ", icon #" << std::hex << look.iconTint
         << std::dec << ", ripple " << int(look.ripple);
}

} // namespace testkit

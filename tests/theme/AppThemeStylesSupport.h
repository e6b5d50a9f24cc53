#pragma once

#include "platform/themekit/FadeSkin.h"
#include "platform/themekit/RippleEffect.h"
#include "platform/toolkit/Control.h"
#include "theme/AppTheme.h"

#include "support/OffscreenStage.h"

#include <gtest/gtest.h>

namespace testkit {

// The built-in theme on a phone-sized stage, and controls styled by it the way screens make
// them: named first, then placed.
class ThemedStage : public ::testing::Test
{
protected:
    ThemedStage() : theme(std::make_unique<app::AppTheme>()) {}
    ~ThemedStage() override { app::AppTheme::reset(); }

    template <class T> T* styled(T* control, const QString& styleName = QString())
    {
        if (!styleName.isNull())
            control->setStyleName(styleName);
        screen.add(control);
        screen.validate();
        return control;
    }

    // The picture a fade skin shows in the state.
    static platform::Texture shown(platform::DisplayObject* skin, platform::ControlState state)
    {
        auto* fade = qobject_cast<platform::FadeSkin*>(skin);
        return fade ? fade->shownTexture(state) : platform::Texture();
    }

    platform::Texture region(const char* name) const
    {
        return theme->atlas().texture(QString::fromLatin1(name));
    }

    static std::optional<platform::RippleKind> rippleOf(const platform::Control* control)
    {
        auto* effect = control->findChild<platform::RippleEffect*>(QString(), Qt::FindDirectChildrenOnly);
        return effect ? std::optional(effect->kind()) : std::nullopt;
    }

    // Every object of class T below the object in the display tree.
    template <class T> static QList<T*> descendants(platform::DisplayObject* object)
    {
        QList<T*> found;
        for (platform::DisplayObject* child : object->rawChildren()) {
            if (auto* match = qobject_cast<T*>(child))
                found << match;
            found << descendants<T>(child);
        }
        return found;
    }

    OffscreenStage screen;
    std::unique_ptr<app::AppTheme> theme;
};

} // namespace testkit

/*
 * Holds the toolkit-wide defaults in one shared object, made on first use. The accessors return
 * references into it, so callers can read or replace a default in place.
 */
#include "platform/toolkit/ToolkitDefaults.h"

#include "platform/toolkit/NativeTextEditor.h"

namespace platform {

namespace {

struct Defaults
{
    TextFormat textFormat;
    std::function<NativeTextEditor*()> textEditorFactory = [] { return new NativeTextEditor; };
    std::function<DisplayObject*()> popUpOverlayFactory;
};

Defaults& defaults()
{
    static Defaults instance;
    return instance;
}

} // namespace

TextFormat& ToolkitDefaults::textFormat()
{
    return defaults().textFormat;
}

std::function<NativeTextEditor*()>& ToolkitDefaults::textEditorFactory()
{
    return defaults().textEditorFactory;
}

std::function<DisplayObject*()>& ToolkitDefaults::popUpOverlayFactory()
{
    return defaults().popUpOverlayFactory;
}

void ToolkitDefaults::reset()
{
    // Assigns into the same object, so references obtained earlier stay valid and see the restored
    // values.
    defaults() = Defaults();
}

} // namespace platform

#pragma once

#include "platform/toolkit/TextFormat.h"

#include <functional>

namespace platform {

class DisplayObject;
class NativeTextEditor;

// What the toolkit uses where a control was given nothing of its own; a theme's globals step
// sets them and its dispose puts the plain ones back.
class ToolkitDefaults
{
public:
    ToolkitDefaults() = delete;

    // The format of texts inside controls (button labels, list rows) that were given none.
    static TextFormat& textFormat();
    // Makes the editor inside a text input.
    static std::function<NativeTextEditor*()>& textEditorFactory();
    // Makes the overlay under a modal pop-up that brings none of its own.
    static std::function<DisplayObject*()>& popUpOverlayFactory();

    static void reset();
};

} // namespace platform

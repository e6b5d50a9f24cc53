/*
 * Looks up each of the control's style names in a hash and runs the functions found, falling back
 * to the default when there are none.
 */
#include "platform/toolkit/StyleNameFunctionStyleProvider.h"

#include "platform/toolkit/Control.h"

namespace platform {

void StyleNameFunctionStyleProvider::setFunctionForStyleName(const QString& styleName, StyleFunction function)
{
    // An empty function unregisters the name, so applyStyles() can call what it finds unchecked.
    if (function)
        mFunctions.insert(styleName, std::move(function));
    else
        mFunctions.remove(styleName);
}

void StyleNameFunctionStyleProvider::applyStyles(Control* target)
{
    bool styledByName = false;
    for (const QString& name : target->styleNames()) {
        auto it = mFunctions.constFind(name);
        if (it == mFunctions.constEnd())
            continue;
        // Set even when a typed function skips a control of another class; the default is then not
        // used either.
        styledByName = true;
        (*it)(target);
    }
    if (!styledByName && mDefault)
        mDefault(target);
}

} // namespace platform

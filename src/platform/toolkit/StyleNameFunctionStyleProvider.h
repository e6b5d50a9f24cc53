#pragma once

#include "platform/toolkit/StyleProvider.h"

#include <QHash>
#include <QString>

#include <functional>

namespace platform {

// Style functions by style name, with a default function for controls none of whose names
// has a function. Each of the control's names that has a function is applied, in the order
// of its names.
class StyleNameFunctionStyleProvider : public StyleProvider
{
public:
    using StyleFunction = std::function<void(Control*)>;

    void setFunctionForStyleName(const QString& styleName, StyleFunction function);
    // The same for a function that takes the control's own class.
    template <class T, class F> void setFunctionForStyleName(const QString& styleName, F function)
    {
        setFunctionForStyleName(styleName, typed<T>(std::move(function)));
    }
    StyleFunction functionForStyleName(const QString& styleName) const { return mFunctions.value(styleName); }

    void setDefaultStyleFunction(StyleFunction function) { mDefault = std::move(function); }
    template <class T, class F> void setDefaultStyleFunction(F function)
    {
        setDefaultStyleFunction(typed<T>(std::move(function)));
    }
    const StyleFunction& defaultStyleFunction() const { return mDefault; }

    void applyStyles(Control* target) override;

private:
    template <class T, class F> static StyleFunction typed(F function)
    {
        return [function = std::move(function)](Control* control) {
            if (auto* target = dynamic_cast<T*>(control))
                function(target);
        };
    }

    QHash<QString, StyleFunction> mFunctions;
    StyleFunction mDefault;
};

} // namespace platform

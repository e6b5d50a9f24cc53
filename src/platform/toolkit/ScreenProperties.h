#pragma once

#include <QVariantMap>

#include <memory>

namespace platform {

// What a screen keeps for when it comes back: one object, shared and never copied, so that a
// screen (or one of its tabs) may still write into it while it is being disposed.
using ScreenProperties = std::shared_ptr<QVariantMap>;

// A screen that a navigator can hand back what it kept, before the screen is built.
class RestorableScreen
{
public:
    virtual ~RestorableScreen() = default;

    virtual void setRestoredProperties(const ScreenProperties& properties) = 0;
};

} // namespace platform

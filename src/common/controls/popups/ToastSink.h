#pragma once

#include <QString>

namespace common {

// Where a short message for the guest goes: the text, or its translation when the text is a key.
class ToastSink
{
public:
    virtual ~ToastSink() = default;

    virtual void toast(const QString& text, double seconds = 3) = 0;
};

} // namespace common

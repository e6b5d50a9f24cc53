#pragma once

#include "platform/toolkit/LayoutGroup.h"

namespace platform {
class Label;
}

namespace app {

// One notice of the check: its title in the primary title style over its wrapped text.
class CheckWarningRenderer : public platform::LayoutGroup
{
    Q_OBJECT
public:
    CheckWarningRenderer();

    void setData(const QString& title, const QString& text);
    platform::Label* titleLabel() const { return mTitle; }
    platform::Label* textLabel() const { return mText; }

private:
    platform::Label* mTitle;
    platform::Label* mText;
};

} // namespace app

#pragma once

#include "platform/toolkit/LayoutGroupListItemRenderer.h"

#include <memory>

namespace platform {
class Label;
class LayoutData;
} // namespace platform

namespace app {

// One message of the info pop-up: its heading over its text, each the translation of the
// item's "title" and "text" when they are keys with one, else shown as they are. A message
// without a heading shows its text alone.
class InfoPopupRenderer : public platform::LayoutGroupListItemRenderer
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;
    static constexpr qreal GAP = 4;

    platform::Label* heading() const { return mHeading; }
    platform::Label* text() const { return mText; }

protected:
    void initialize() override;
    void commitData() override;

private:
    platform::Label* mHeading = nullptr;
    platform::Label* mText = nullptr;
    // The text's two places, made once: a row is refilled on every scroll.
    std::shared_ptr<platform::LayoutData> mTextUnderHeading;
    std::shared_ptr<platform::LayoutData> mTextAlone;
};

} // namespace app

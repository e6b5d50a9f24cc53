#pragma once

#include "platform/engine/Texture.h"
#include "platform/toolkit/LayoutGroup.h"

#include <QVariantMap>

namespace common {
class Input;
}
namespace platform {
class Image;
class Label;
} // namespace platform

namespace app {

// The card that the panels of the order forms share: the card shadow reaching past its edges,
// an icon at the left tinted with the accent colour, a title beside it, and the panel's
// controls in a column under the title, indented to the title's left edge. The card holds no
// state: build() makes the controls once, when the card first reaches the stage, and
// commitData() fills them from the order draft, then and whenever the host asks; it does
// nothing before the build.
class OrderPanelFragment : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;
    static constexpr qreal GAP = 8;
    static constexpr double FOCUS_OUT_SECONDS = 0.1;

    // Shows the object and gives it its room, or hides it and takes its room away.
    static void showIf(platform::DisplayObject* object, bool shown);

    bool isBuilt() const { return _isBuilt; }
    virtual void commitData() {}

    platform::Label* titleLabel() const { return mTitle; }

protected:
    explicit OrderPanelFragment(const platform::Texture& icon);

    void initialize() override;
    // Makes the controls, into column().
    virtual void build() = 0;

    platform::LayoutGroup* column() const { return mColumn; }
    void setTitleText(const QString& text);
    // Sends an operation event without a screen id on the panel; the host passes it on.
    void send(const QString& operation, const QVariantMap& fields = {});
    // Takes the keyboard from the field a tenth of a second later, once a drawer or pop-up
    // opened from it has taken the touch.
    void focusOutSoon(common::Input* field);
    // The column's room across: the card less its edges and the icon's place.
    qreal columnWidth() const;

private:
    platform::Texture mIconTexture;
    platform::Image* mIcon = nullptr;
    platform::Label* mTitle = nullptr;
    platform::LayoutGroup* mColumn = nullptr;
    bool _isBuilt = false;
};

} // namespace app

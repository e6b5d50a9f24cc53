#pragma once

#include "common/controls/popups/BasePopup.h"

#include <QJsonObject>

namespace platform {
class Button;
class ButtonGroup;
class DisplayObject;
class Label;
} // namespace platform

namespace app {

// What the app's modal dialogs share: opened centred over the dimmed overlay with their
// screen change reported to analytics, a white card with a shadow whose parts are placed by
// an anchor layout, a wrapping title, and a black cross at the top right that closes it.
class DialogPopup : public common::BasePopup
{
    Q_OBJECT
public:
    static constexpr qreal CLOSE_INSET = 8;

protected:
    explicit DialogPopup(const QString& screenId);

    // Opens the dialog and reports "screen_change" to analytics, with the item when it has one.
    void openDialog(const QJsonObject& item = {});
    // The card and its anchor layout; the first step of initialize().
    void buildCard();
    // A wrapping title in the style, placed by the layout data.
    platform::Label* addTitle(const QString& styleName, std::shared_ptr<platform::LayoutData> place);
    platform::Button* addCloseButton();
    // The dialog's row of buttons across the card, gap below the given part.
    platform::ButtonGroup* addButtons(platform::DisplayObject* above, qreal gap);
};

} // namespace app

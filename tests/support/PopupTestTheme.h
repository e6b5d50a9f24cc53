#pragma once

#include "TestTheme.h"

namespace testkit {

// The test theme with the app's style names that the common pop-ups use, close to how the
// app's theme draws them: bold titles, regular texts, white toast texts, the alert's button
// row (right-aligned, gray buttons but the last, which is primary).
class PopupTestTheme : public TestTheme
{
public:
    static inline const QString STYLE_BUTTON_ALERT_GRAY = QStringLiteral("style-button-alert-gray");

    PopupTestTheme();

private:
    void addPopupStyles();
};

} // namespace testkit

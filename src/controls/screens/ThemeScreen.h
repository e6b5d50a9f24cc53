#pragma once

#include "controls/screens/SplashScreen.h"

namespace app {

// The wait while a cached theme bundle is read and applied. It looks the same whatever theme
// is in use or coming: its spinner and message take the built-in colours, and its message is
// one fixed text in every language. It has no buttons, sends nothing and leaves only when the
// main controller replaces it.
class ThemeScreen : public SplashScreen
{
    Q_OBJECT
public:
    static inline const QString MESSAGE = QStringLiteral("Синхронизация данных\nОжидайте");

    ThemeScreen();

    void commitData();

protected:
    void initialize() override;
};

} // namespace app

#pragma once

#include "common/controls/popups/BasePopup.h"
#include "common/events/ApiEvent.h"
#include "controls/screens/BaseScreen.h"
#include "controls/screens/PopupAwareScreen.h"
#include "controls/screens/TabbedScreen.h"

#include <QList>
#include <QStringList>

namespace common {
class AlertPopup;
class ClStackScreenNavigator;
} // namespace common

namespace testkit {

// A stand-in for a screen of a later part of the app: a base screen that keeps what the main
// controller hands it (data, tab, menu scroll, pop-up checks) and, for each answer it is given,
// what the app looked like at that moment.
class ProbeScreen : public app::BaseScreen, public app::TabbedScreen, public app::PopupAwareScreen
{
    Q_OBJECT
public:
    struct Seen
    {
        common::ApiEvent event;
        bool onBusyLoader = false;
        bool registered = false;
        QStringList toasts;
        QStringList alerts;
        QString clientId;
    };

    // The screens of later parts, each of which a probe stands in for.
    static const QStringList LATER_SCREENS;
    // Registers a probe for each of them with the navigator.
    static void registerLaterScreens(common::ClStackScreenNavigator& navigator);

    explicit ProbeScreen(const QString& id);

    void api_eventHandler(const common::ApiEvent& event) override;
    void setCurrentPageIndex(int index) override { tab = index; }
    void scrollToMenu() override { ++menuScrolls; }
    void checkPopups() override { ++popupChecks; }
    void commitData() override { ++commits; }

    QString id;
    QList<Seen> seen;
    int tab = -1;
    int menuScrolls = 0;
    int popupChecks = 0;
    int commits = 0;
};

// A stand-in for a pop-up of a later part of the app that the main controller opens or looks
// for: it opens modal with its screen id, keeps what it was opened with, and closes on the back
// key like every pop-up, reporting "DESTROY".
class StandInPopup : public common::BasePopup
{
    Q_OBJECT
public:
    explicit StandInPopup(const QString& screenId, const QVariant& argument = {});

    QVariant argument;

protected:
    void initialize() override { setBuilt(); }
};

// Of the alerts that are not closing: their titles, or the texts of their message lines.
QStringList alertTitles(const QList<common::AlertPopup*>& alerts);
QStringList alertTexts(const QList<common::AlertPopup*>& alerts);

} // namespace testkit

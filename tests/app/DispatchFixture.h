#pragma once

#include "ShellFixture.h"

#include "support/ProbeScreen.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>

using testkit::ProbeScreen;
using testkit::StandInPopup;

// What the guest sees at once: the open toasts' texts and the open alerts' titles, texts and
// button labels, each in order.
struct Shown
{
    QStringList toasts;
    QStringList titles;
    QStringList texts;
    QStringList buttons;

    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& shown, std::ostream* out);
};

// The whole app against the demo server with probe screens in place of the screens that later
// parts bring, and the helpers the dispatch tests share.
class DispatchFixture : public ShellFixture
{
protected:
    // Starts the edition with probes and waits for the main screen.
    void startAtMain(const QString& edition = QStringLiteral("test.one"));
    // Starts the edition with probes in place of the later screens.
    void startWithProbes(const QString& edition);

    ProbeScreen* probe() const { return activeScreen<ProbeScreen>(); }
    // The active screen sends the operation event, as its tap would.
    void send(const QVariantMap& data);
    // Pushes a probe screen as the main controller would, and waits for its transition.
    void open(const QString& screen);
    // The cart and the check over the active screen, with a pizza in the cart for courier
    // delivery paid by the pay system.
    void openCheck(int paysystem);
    QStringList stack() const;

    // Signs in through the app: the SMS code and the PIN, answered by the server and handled
    // by the main controller; waits until the profile requests that follow have been answered.
    void signIn(const QString& digits = QStringLiteral("9001234567"));
    // Waits until no request is in flight.
    bool settle(int milliseconds = WAIT_MS);
    // Waits until the server has logged the call count times.
    bool waitForCall(const QString& call, int count = 1, int milliseconds = WAIT_MS);

    QStringList toastTexts();
    // Of the open alerts that are not closing.
    QStringList alertTitles();
    QStringList alertTexts();
    // The button labels of the open alerts, in order.
    QStringList alertButtons();
    // Presses the alert's button of that label.
    void pressAlertButton(const QString& label);
    void advance(double seconds);

    // Gives each key its own name as its text in the current locale, so that a message shows
    // which key it was made of.
    static void echoKeys(const QStringList& keys);
    // The server answers a request of the service and method with the code; what that shows.
    // The messages are closed again.
    Shown shownForAnswer(const QString& code, const QString& service, const QString& method,
                         const QJsonObject& data = {});
    // What a message of each kind shows with echoed keys: the code's toast; its alert with a
    // title and one button; its error alert (a picture in the title's place) with the buttons.
    static Shown toastFor(const QString& code);
    static Shown alertFor(const QString& code, const QString& buttonKey);
    static Shown errorAlertFor(const QString& code, const QStringList& buttonKeys);
};

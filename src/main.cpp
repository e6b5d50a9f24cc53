/*
 * Starts the application: sets up Qt, parses the options, runs the startup and enters the event
 * loop. Unusable options and a failed startup both print the problem and exit with 2; otherwise
 * the event loop's status is returned.
 */
#include "app/Startup.h"
#include "app/startup/StartTrace.h"

#include <QApplication>

namespace {

// An error that no other code handled goes to the debug trace, and the app goes on.
class Application : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            // Events are delivered through here, so catching at this point keeps an exception in a
            // handler from leaving the event loop and ending the program.
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            qWarning("Uncaught error: %s", error.what());
        } catch (...) {
            qWarning("Uncaught error of an unknown kind");
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    app::StartTrace::mark(QStringLiteral("main"));
    // Qt requires this attribute to be set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ovenlark"));
    app::StartTrace::mark(QStringLiteral("application"));

    QString problem;
    const std::optional<app::StartupOptions> options =
        app::StartupOptions::parse(application.arguments(), &problem);
    if (!options) {
        qCritical("ovenlark: %s", qPrintable(problem));
        return 2;
    }
    // Declared after the application object, so it is destroyed before it.
    app::Startup startup(*options);
    if (!startup.start(&problem)) {
        qCritical("ovenlark: %s", qPrintable(problem));
        return 2;
    }
    const int status = QApplication::exec();
    // Written once the event loop has ended; a failure is just a warning and leaves the exit
    // status as it is.
    if (!options->startTraceFile.isEmpty() && !app::StartTrace::writeTo(options->startTraceFile))
        qWarning("ovenlark: cannot write the start trace %s", qPrintable(options->startTraceFile));
    return status;
}

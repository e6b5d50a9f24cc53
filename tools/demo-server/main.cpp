#include "DemoServer.h"
#include "PushSender.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// The demo server on its own: `demo-server [--port N]`. The default port is the one the
// built-in deployment settings name; 0 picks a free one. `demo-server --send-push KIND
// --push-socket PATH` instead writes one push notification to an app's local socket and ends.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("demo-server");

    QCommandLineParser parser;
    parser.setApplicationDescription("The app's local demo server on 127.0.0.1.");
    parser.addHelpOption();
    parser.addOption({"port", "Port to listen on; 0 picks a free one.", "port", "18080"});
    parser.addOption({"send-push", "Write one push notification, order-status or points, and end.", "kind"});
    parser.addOption({"push-socket", "The app's push socket (the app's --push-socket).", "path"});
    parser.addOption({"push-id", "The id of the message the notification names.", "id", "7001"});
    parser.process(application);

    if (parser.isSet("send-push")) {
        const std::optional<int> kind = demo::PushSender::kindNamed(parser.value("send-push"));
        if (!kind || !parser.isSet("push-socket")) {
            QTextStream(stderr)
                << "demo-server: --send-push takes order-status or points, and --push-socket\n";
            return 2;
        }
        if (!demo::PushSender::send(parser.value("push-socket"),
                                    demo::PushSender::line(*kind, parser.value("push-id")))) {
            QTextStream(stderr) << "demo-server: no app listens on " << parser.value("push-socket") << "\n";
            return 1;
        }
        return 0;
    }

    demo::DemoServer server;
    QTextStream out(stdout);
    if (server.listen(parser.value("port").toUShort()) == 0) {
        QTextStream(stderr) << "demo-server: cannot listen on port " << parser.value("port") << "\n";
        return 1;
    }
    out << "API address " << server.apiUrl() << Qt::endl;
    // One line per call, without its data: the log shows what was asked and answered.
    QObject::connect(&server, &demo::DemoServer::requestLogged, [&server, &out](qsizetype index) {
        const demo::LoggedRequest& entry = server.log().at(index);
        out << entry.service << "/" << entry.method << " -> " << entry.status << " " << entry.resultCode
            << (entry.problems.isEmpty() ? QString() : " (" + entry.problems.join("; ") + ")") << Qt::endl;
        // The demo's SMS: the code to type in the app.
        if (entry.method == "SendCodeToPhone" && entry.resultCode == "cas200")
            out << "SMS code " << server.credentials().smsCode() << Qt::endl;
        if (entry.service == "NotificationController" && entry.method == "Register")
            out << "push token " << entry.data.value("nToken").toString() << " (status "
                << entry.data.value("nStatus").toInt() << ")" << Qt::endl;
    });
    return QCoreApplication::exec();
}

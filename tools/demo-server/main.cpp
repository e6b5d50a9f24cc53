#include "DemoServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

// The demo server on its own: `demo-server [--port N]`. The default port is the one the
// built-in deployment settings name; 0 picks a free one.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("demo-server");

    QCommandLineParser parser;
    parser.setApplicationDescription("The app's local demo server on 127.0.0.1.");
    parser.addHelpOption();
    parser.addOption({"port", "Port to listen on; 0 picks a free one.", "port", "18080"});
    parser.process(application);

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
    });
    return QCoreApplication::exec();
}

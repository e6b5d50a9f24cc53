#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName("ovenlark");
    QWidget window;
    window.resize(360, 640);
    window.show();
    return QApplication::exec();
}

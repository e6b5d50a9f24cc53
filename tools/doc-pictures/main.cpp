// Writes screen pictures for the documentation: each PNG halved with smoothing, from a phone's
// two pixels per point to one, into the folder under its own name, at zlib's best compression.
//   ovl_doc_pictures --out <dir> <picture.png>...
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption out("out", "The folder the pictures are written to.", "dir");
    parser.addOption(out);
    parser.addPositionalArgument("pictures", "The PNG files to halve.", "<picture.png>...");
    parser.addHelpOption();
    parser.process(app);
    if (!parser.isSet(out) || parser.positionalArguments().isEmpty())
        parser.showHelp(1);

    const QDir dir(parser.value(out));
    QDir().mkpath(dir.path());
    for (const QString& path : parser.positionalArguments()) {
        const QImage picture(path);
        if (picture.isNull()) {
            qCritical("Cannot read the picture %s", qPrintable(path));
            return 1;
        }
        const QImage half = picture.convertToFormat(QImage::Format_RGB888)
                                .scaled(picture.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImageWriter writer(dir.filePath(QFileInfo(path).fileName()));
        // For PNG the lowest quality is the strongest compression; the pixels stay as they are.
        writer.setQuality(0);
        if (!writer.write(half)) {
            qCritical("Cannot write %s: %s", qPrintable(writer.fileName()), qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}

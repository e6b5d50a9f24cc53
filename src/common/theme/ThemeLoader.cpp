/*
 * Serves one theme bundle at a time from a single process-wide state. init stores the callback and
 * the resolved paths, getContent reads the text files at once and hands both pictures to the
 * decoder, and pictureDecoded delivers the model when the second one is in. A generation number
 * ties every decode to the getContent that started it, so results of an earlier run are dropped.
 * init has to come before getContent, which otherwise finds no paths. The state has no lock, so
 * the decoder's callbacks must arrive on the thread that uses the loader.
 */
#include "common/theme/ThemeLoader.h"

#include "common/utils/CacheDirectory.h"
#include "common/utils/Loose.h"
#include "platform/engine/PictureDecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QXmlStreamReader>

#include <optional>

namespace common {

namespace {

struct Files
{
    QString version;
    QString theme;
    QString atlasPicture;
    QString atlasDescription;
    QString background;
};

struct State
{
    // Empty before init, after reset, and when init was given a folder id or path that filesOf
    // refuses.
    std::optional<Files> files;
    ThemeLoader::Callback callback;
    // Filled part by part, so it holds the texts but not yet both pictures while decodes run.
    ThemeLoaderModel model;
    // Decodes started by an earlier getContent, or abandoned by a failure, carry an older one.
    quint64 generation = 0;
};

State& state()
{
    static State instance;
    return instance;
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QJsonObject> readObject(const QString& path)
{
    const std::optional<QByteArray> bytes = readAll(path);
    if (!bytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    // Valid JSON whose top level is an array is refused as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Well-formed XML without a document type: the description comes from a download, and
// entity declarations could blow it up.
bool isXmlDocument(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    // atEnd also turns true on a parse error, so malformed input ends the loop and is told apart
    // by hasError.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::DTD)
            return false;
    }
    return !reader.hasError();
}

qint32 versionOf(const QJsonObject& object)
{
    return Loose::toInt(object.value(QStringLiteral("version")));
}

void deliver()
{
    // Copies: the callback may call init or getContent again.
    const ThemeLoader::Callback callback = state().callback;
    const ThemeLoaderModel model = state().model;
    if (callback)
        callback(model);
}

// The generation goes up before the callback runs, so the other picture of the same run can no
// longer report. If the atlas fails in generation 5, the background still arrives with 5, meets 6
// and is ignored.
void fail()
{
    ++state().generation;
    state().model = ThemeLoaderModel();
    deliver();
}

// The pictures may finish in either order: the first is stored and finds the other still null, the
// second completes the pair and delivers. The member pointer says which of the two this is.
void pictureDecoded(quint64 generation, QImage ThemeLoaderModel::*part, const QImage& picture)
{
    if (generation != state().generation)
        return;
    if (picture.isNull()) {
        fail();
        return;
    }
    ThemeLoaderModel& model = state().model;
    model.*part = picture;
    if (!model.bitmap.isNull() && !model.background.isNull())
        deliver();
}

void decode(const QByteArray& bytes, QImage ThemeLoaderModel::*part)
{
    // Taken by value when the decode starts; reading it inside the callback would make every
    // result look current.
    const quint64 generation = state().generation;
    platform::PictureDecoder::decode(
        bytes, [generation, part](const QImage& picture) { pictureDecoded(generation, part, picture); },
        QSize(), platform::PictureDecoder::Form::ForPixmap);
}

// The bundle's files; nothing when the folder id is not one plain folder name.
std::optional<Files> filesOf(const QString& prefix, const QString& folderId, const QString& atlasName)
{
    if (!CacheDirectory::isSafeId(folderId))
        return std::nullopt;
    const QString folder = prefix + folderId + QStringLiteral("/theme/");
    const QStringList pictures = ThemeLoader::pictureFiles(atlasName);
    // Relies on pictureFiles listing the atlas picture first and the background last.
    Files files{folder + "version.json", folder + "theme.json", folder + pictures.first(),
                folder + atlasName + ".xml", folder + pictures.last()};
    // Replaces each relative path with its absolute one; a single refusal drops the whole set, so
    // a Files value never carries a null path.
    for (QString* path :
         {&files.version, &files.theme, &files.atlasPicture, &files.atlasDescription, &files.background}) {
        *path = CacheDirectory::path(*path);
        if (path->isNull())
            return std::nullopt;
    }
    return files;
}

} // namespace

void ThemeLoader::init(const QString& prefix, const QString& folderId, const QString& atlasName,
                       Callback callback)
{
    // Only the callback and the paths change here; the previous model stays readable until the
    // next getContent.
    State& s = state();
    s.callback = std::move(callback);
    s.files = filesOf(prefix, folderId, atlasName);
}

void ThemeLoader::decodeEarly(const QString& prefix, const QString& folderId, const QString& atlasName)
{
    // Works from its own arguments and leaves the loader's state alone, so it can run before init.
    // A picture that cannot be read is skipped here and reported by getContent.
    const std::optional<Files> files = filesOf(prefix, folderId, atlasName);
    if (!files)
        return;
    for (const QString& path : {files->atlasPicture, files->background})
        if (const std::optional<QByteArray> bytes = readAll(path))
            platform::PictureDecoder::decodeEarly(*bytes, platform::PictureDecoder::Form::ForPixmap);
}

QStringList ThemeLoader::pictureFiles(const QString& atlasName)
{
    return {atlasName + QStringLiteral(".png"), QStringLiteral("background.jpg")};
}

bool ThemeLoader::isExists()
{
    // A bundle that lacks only its background passes this test and then fails in getContent when
    // the file is read.
    const std::optional<Files>& files = state().files;
    return files && QFileInfo(files->version).isFile() && QFileInfo(files->theme).isFile() &&
           QFileInfo(files->atlasPicture).isFile() && QFileInfo(files->atlasDescription).isFile();
}

qint32 ThemeLoader::version()
{
    const std::optional<Files>& files = state().files;
    if (!files)
        return 0;
    const std::optional<QJsonObject> object = readObject(files->version);
    return object ? versionOf(*object) : 0;
}

void ThemeLoader::getContent()
{
    State& s = state();
    // Raised before the model is cleared, so a picture of the previous run cannot land in the new
    // model.
    ++s.generation;
    s.model = ThemeLoaderModel();
    // Without a bundle the callback gets an empty model before getContent returns.
    if (!isExists()) {
        deliver();
        return;
    }
    const Files& files = *s.files;
    const std::optional<QJsonObject> versionFile = readObject(files.version);
    const std::optional<QJsonObject> theme = readObject(files.theme);
    const std::optional<QByteArray> description = readAll(files.atlasDescription);
    const std::optional<QByteArray> atlas = readAll(files.atlasPicture);
    const std::optional<QByteArray> background = readAll(files.background);
    // Everything is read and checked before the model receives its first part.
    if (!versionFile || !theme || !description || !isXmlDocument(*description) || !atlas || !background) {
        fail();
        return;
    }
    // The texts must be in place before the decodes start, because pictureDecoded looks only at
    // the two pictures when it decides to deliver.
    s.model.version = versionOf(*versionFile);
    s.model.theme = theme;
    s.model.xml = *description;
    decode(*atlas, &ThemeLoaderModel::bitmap);
    decode(*background, &ThemeLoaderModel::background);
}

const ThemeLoaderModel& ThemeLoader::model()
{
    // A reference to the live state: its contents change with the next getContent or reset.
    return state().model;
}

void ThemeLoader::reset()
{
    State& s = state();
    // Counted up and not set back to 0: a restarted count could match the number of a decode that
    // is still running.
    ++s.generation;
    s.files.reset();
    s.callback = nullptr;
    s.model = ThemeLoaderModel();
}

} // namespace common

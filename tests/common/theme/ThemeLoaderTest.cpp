#include "common/theme/ThemeLoader.h"

#include "common/utils/CacheDirectory.h"
#include "platform/engine/PictureDecoder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using common::CacheDirectory;
using common::ThemeLoader;
using common::ThemeLoaderModel;

namespace {

const QString FIXTURES = QStringLiteral(OVL_FIXTURES_DIR);
const QString PREFIX = QStringLiteral("com.tellomar/com.tellomar.ovenlarkpersonal.demo/");
const QString ATLAS = QStringLiteral("personal_atlas");

bool isEmptied(const ThemeLoaderModel& model)
{
    return model.background.isNull() && model.bitmap.isNull() && !model.theme && model.version == 0 &&
           model.xml.isNull();
}

class ThemeLoaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cache.isValid());
        CacheDirectory::setRoot(cache.path());
        folder = cache.path() + "/" + PREFIX + "7/theme/";
        freshBundle();
        pointAt("7");
    }
    void TearDown() override
    {
        platform::PictureDecoder::dropEarly();
        ThemeLoader::reset();
        CacheDirectory::setRoot(QString());
    }

    void freshBundle()
    {
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& name : QDir(FIXTURES + "/theme-bundle").entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(FIXTURES + "/theme-bundle/" + name, folder + name));
        models.clear();
    }
    void pointAt(const QString& folderId)
    {
        ThemeLoader::init(PREFIX, folderId, ATLAS,
                          [this](const ThemeLoaderModel& model) { models.append(model); });
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void copyPicture(const QString& picture, const QString& name)
    {
        QFile::remove(folder + name);
        ASSERT_TRUE(QFile::copy(FIXTURES + "/pictures/" + picture, folder + name));
    }
    // Gives the decodes time to report, also after a first callback.
    void settle() { QTest::qWait(300); }

    QTemporaryDir cache;
    QString folder;
    QList<ThemeLoaderModel> models;
};

} // namespace

TEST_F(ThemeLoaderTest, CompleteFolderCallsBackOnceAfterBothPicturesDecode)
{
    EXPECT_TRUE(ThemeLoader::isExists());
    EXPECT_EQ(ThemeLoader::version(), 40);
    ThemeLoader::getContent();
    EXPECT_TRUE(models.isEmpty()) << "the pictures decode in the background";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !models.isEmpty(); }, 15000));
    settle();
    ASSERT_EQ(models.size(), 1);
    const ThemeLoaderModel& model = models.first();
    EXPECT_TRUE(model.isComplete());
    EXPECT_EQ(model.version, 40);
    EXPECT_EQ(model.theme->value("colors").toObject().value("color_primary").toString(), "0x2e7d32");
    EXPECT_EQ(model.bitmap.size(), QSize(64, 32));
    EXPECT_EQ(model.bitmap.pixelColor(40, 10), QColor("#3050d0"));
    EXPECT_EQ(model.background.size(), QSize(90, 160));
    EXPECT_TRUE(model.xml.contains("icon_blue"));
}

TEST_F(ThemeLoaderTest, EarlyDecodesServeOnlyTheBundleAsItStillIs)
{
    struct Row
    {
        const char* name;
        QString atlasAfterwards; // copied over the atlas between the early decode and the read
        QSize atlasSize;         // empty: the model is emptied
    };
    const Row rows[] = {
        {"bundle left alone", QString(), QSize(64, 32)},
        {"atlas replaced", "dot.png", QImage(FIXTURES + "/pictures/dot.png").size()},
        {"atlas broken since", "broken.png", QSize()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        freshBundle();
        ThemeLoader::decodeEarly(PREFIX, "7", ATLAS);
        if (!row.atlasAfterwards.isNull())
            copyPicture(row.atlasAfterwards, ATLAS + ".png");
        ThemeLoader::getContent();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !models.isEmpty(); }, 15000));
        settle();
        ASSERT_EQ(models.size(), 1);
        const ThemeLoaderModel& model = models.first();
        EXPECT_EQ(model.isComplete(), !row.atlasSize.isEmpty());
        EXPECT_EQ(model.bitmap.size(), row.atlasSize.isEmpty() ? QSize(0, 0) : row.atlasSize);
        EXPECT_EQ(model.background.isNull(), row.atlasSize.isEmpty());
        platform::PictureDecoder::dropEarly();
    }
}

TEST_F(ThemeLoaderTest, UnreadableFileEmptiesTheModelAtOnce)
{
    struct Row
    {
        const char* name;
        QString file;
        QByteArray bytes; // null: the file is removed
    };
    const Row rows[] = {
        {"no background", "background.jpg", QByteArray()},
        {"theme not JSON", "theme.json", "{\"colors\": "},
        {"theme a list", "theme.json", "[]"},
        {"version not JSON", "version.json", "version 40"},
        {"description not XML", ATLAS + ".xml", "<TextureAtlas><SubTexture name=\"a\""},
        {"description with a document type", ATLAS + ".xml",
         "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"eeeeeeeeee\">]><TextureAtlas/>"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        freshBundle();
        if (row.bytes.isNull())
            QFile::remove(folder + row.file);
        else
            write(row.file, row.bytes);
        EXPECT_TRUE(ThemeLoader::isExists());
        ThemeLoader::getContent();
        ASSERT_EQ(models.size(), 1);
        EXPECT_TRUE(isEmptied(models.first()));
        settle();
        EXPECT_EQ(models.size(), 1);
    }
}

TEST_F(ThemeLoaderTest, PictureThatDoesNotDecodeGivesOneEmptiedCallback)
{
    struct Row
    {
        const char* name;
        QString picture;
        QString file;
    };
    const Row rows[] = {
        {"broken atlas", "broken.png", ATLAS + ".png"},
        {"atlas that is no picture", "not-a-picture.png", ATLAS + ".png"},
        {"atlas past the decoded size limit", "huge.png", ATLAS + ".png"},
        {"broken background", "broken.png", "background.jpg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        freshBundle();
        copyPicture(row.picture, row.file);
        ThemeLoader::getContent();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !models.isEmpty(); }, 15000));
        // The other picture decodes as well, after or before the failure.
        settle();
        ASSERT_EQ(models.size(), 1);
        EXPECT_TRUE(isEmptied(models.first()));
        EXPECT_TRUE(isEmptied(ThemeLoader::model()));
    }
}

TEST_F(ThemeLoaderTest, FolderWithoutABundleCallsBackAtOnceWithAnEmptyModel)
{
    QFile::remove(folder + "version.json");
    EXPECT_FALSE(ThemeLoader::isExists());
    EXPECT_EQ(ThemeLoader::version(), 0);
    ThemeLoader::getContent();
    ASSERT_EQ(models.size(), 1);
    EXPECT_TRUE(isEmptied(models.first()));

    // A folder id that is no plain folder name points nowhere.
    ASSERT_TRUE(QFile::copy(FIXTURES + "/theme-bundle/version.json", folder + "version.json"));
    for (const QString& id : {QStringLiteral("../7"), QStringLiteral("7/../7"), QString()}) {
        pointAt(id);
        EXPECT_FALSE(ThemeLoader::isExists()) << id.toStdString();
        EXPECT_EQ(ThemeLoader::version(), 0);
    }
}

TEST_F(ThemeLoaderTest, VersionReadsNumbersAndDigitTexts)
{
    struct Row
    {
        QByteArray text;
        qint32 version;
    };
    const Row rows[] = {
        {"{\"version\": 41}", 41},   {"{\"version\": \"41\"}", 41}, {"{\"version\": 41.9}", 41},
        {"{\"version\": \"x\"}", 0}, {"{\"other\": 41}", 0},        {"41", 0},
    };
    for (const Row& row : rows) {
        write("version.json", row.text);
        EXPECT_EQ(ThemeLoader::version(), row.version) << row.text.constData();
    }
}

#pragma once

#include "common/theme/ThemeLoaderModel.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace common {

// Reads a theme bundle from its cache folder (<prefix><folder id>/theme/): "version.json",
// "theme.json", the atlas picture and description (<atlas name>.png and .xml) and
// "background.jpg". The JSON files and the description are read at once, the two pictures
// are decoded off the app's thread, and the callback gets the model once per getContent:
// complete after both pictures, or emptied at the first failure.
class ThemeLoader
{
public:
    using Callback = std::function<void(const ThemeLoaderModel&)>;

    ThemeLoader() = delete;

    // Points the loader at the folder and keeps the callback in place of the previous one.
    // A folder id that is not one plain folder name leaves the loader pointing nowhere.
    static void init(const QString& prefix, const QString& folderId, const QString& atlasName,
                     Callback callback);

    // The version file, the theme file and both atlas files exist; the background is not tested.
    static bool isExists();
    // Starts decoding the pictures of the bundle in that folder for a getContent expected
    // later (see platform::PictureDecoder::decodeEarly); pictures that change before then
    // are decoded anew.
    static void decodeEarly(const QString& prefix, const QString& folderId, const QString& atlasName);

    // The names of the bundle's pictures in its folder: the atlas picture, then the background.
    static QStringList pictureFiles(const QString& atlasName);

    // The bundle's version, read anew each time; 0 when it cannot be read.
    static qint32 version();
    // Reads the bundle and calls the callback once with the model.
    static void getContent();

    // The model of the last getContent.
    static const ThemeLoaderModel& model();

    // Forgets folder, callback and model, and ignores decodes still running. For tests.
    static void reset();
};

} // namespace common

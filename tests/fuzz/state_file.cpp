// The state file through App's read, then a write and a read again. What the first read took
// in is kept: after the second read, the secure store is written with the very texts of the
// first write and the state file with the same state, where an absent text may come back as
// the empty one (a record read from the file fills its texts).
#include "FuzzHost.h"

#include "data/App.h"
#include "platform/device/MemoryCredentialStore.h"
#include "support/GuestState.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString STATE_FILE = QStringLiteral("ovenlarkpersonal.json");
const QStringList SECRETS{app::App::AUTH, app::App::LOGIN};

using Secrets = QHash<QString, std::optional<QString>>;

struct Written
{
    QByteArray file;
    Secrets secrets;
};

bool sameValue(const QJsonValue& a, const QJsonValue& b);

bool sameObject(const QJsonObject& a, const QJsonObject& b)
{
    if (a.keys() != b.keys())
        return false;
    for (auto entry = a.begin(); entry != a.end(); ++entry)
        if (!sameValue(entry.value(), b.value(entry.key())))
            return false;
    return true;
}

bool sameValue(const QJsonValue& a, const QJsonValue& b)
{
    const auto none = [](const QJsonValue& value) { return value.isNull() || value == QJsonValue(""); };
    if (none(a) && none(b))
        return true;
    if (a.isObject() && b.isObject())
        return sameObject(a.toObject(), b.toObject());
    return a == b;
}

// Both JSON objects, the same but for absent and empty texts.
bool sameObjectText(const QByteArray& a, const QByteArray& b)
{
    const QJsonDocument first = QJsonDocument::fromJson(a);
    const QJsonDocument second = QJsonDocument::fromJson(b);
    return first.isObject() && second.isObject() && sameObject(first.object(), second.object());
}

bool sameState(const Written& a, const Written& b)
{
    for (const QString& key : SECRETS)
        if (!sameObjectText(a.secrets.value(key).value_or(QString()).toUtf8(),
                            b.secrets.value(key).value_or(QString()).toUtf8()))
            return false;
    return sameObjectText(a.file, b.file);
}

// A launch on the device as it is: the state file on disk and the secure store's entries.
Written launch(const Secrets& stored)
{
    testkit::forgetGuestState();
    auto store = std::make_unique<platform::MemoryCredentialStore>();
    for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
        if (entry.value())
            store->write(entry.key(), *entry.value());
    platform::MemoryCredentialStore* secrets = store.get();
    app::App::setCredentialStore(std::move(store));
    app::App::setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC); });
    app::App::init(STATE_FILE);
    app::App::readFromStorage();
    app::App::writeToStorage();

    Written written;
    QFile file(app::App::stateFilePath());
    if (file.open(QIODevice::ReadOnly))
        written.file = file.readAll();
    for (const QString& key : SECRETS)
        written.secrets.insert(key, secrets->read(key));
    return written;
}

// App writes its state as an object: any other file is what a save that the disk refused
// (when full) left behind, and there is nothing to compare.
bool saved(const Written& written)
{
    return QJsonDocument::fromJson(written.file).isObject();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    testkit::forgetGuestState();
    app::App::init(STATE_FILE);
    fuzzing::writeFile(app::App::stateFilePath(), fuzzing::bytes(data, size));

    const Written first = launch({});
    if (!saved(first))
        return 0;
    const Written second = launch(first.secrets);
    if (!saved(second))
        return 0;
    if (!sameState(first, second))
        fuzzing::fail(
            QStringLiteral("the second launch kept another state (or other credentials): %1 then %2")
                .arg(QString::fromUtf8(first.file), QString::fromUtf8(second.file)));
    return 0;
}

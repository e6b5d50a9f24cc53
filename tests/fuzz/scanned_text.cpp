// A scanned code through the scanner results' reading of a restaurant table's code. The
// account it names is always a piece of the code: the value of its query's "a" part, else its
// last part, else the whole code.
#include "FuzzHost.h"

#include "app/operations/ScannerResults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString code = QString::fromUtf8(fuzzing::bytes(data, size));
    const QString account = app::ScannerResults::accountOf(code);
    if (!code.contains(account))
        fuzzing::fail(QStringLiteral("the account \"%1\" is not part of the code").arg(account));
    return 0;
}

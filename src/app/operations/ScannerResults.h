#pragma once

#include <QObject>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace app {

class BarcodeAnalizer;
class ShellAlerts;
class StartupSequence;

// The code scans the main controller starts: points codes for the main screen's loyalty tab,
// and the restaurant table's code for the receiving-type choice, which names the account when
// the delivery kind is chosen at start ("...?a=<account>") and otherwise goes with the check.
// Each scanner is heard until it reports its code or its end; without a camera or its
// permission the camera alert shows and the scan ends.
class ScannerResults : public QObject
{
    Q_OBJECT
public:
    inline static const QString CANT_GET_ACCOUNT = QStringLiteral("Error. Can't get account");
    inline static const QString NO_SUCH_ACCOUNT = QStringLiteral("Error. No such account");

    ScannerResults(ShellAlerts& alerts, StartupSequence& startup);
    ~ScannerResults() override;

    // A new scan; the request (the operation event that asked for it) comes back with each code.
    void startScan(const QVariantMap& request);
    // The scans still heard.
    int scans() const { return int(mScanners.size()); }

    // The account a table code names: the value of its query's "a" part, else its last part
    // whole (the whole code when it has no query); "" for an "a" without a value.
    static QString accountOf(const QString& code);

private:
    void barcodeAnalizer_eventHandler(BarcodeAnalizer* scanner, const QVariantMap& data);
    void tableCode(const QString& code);
    void drop(BarcodeAnalizer* scanner);

    ShellAlerts& mAlerts;
    StartupSequence& mStartup;
    std::vector<std::unique_ptr<BarcodeAnalizer>> mScanners;
};

} // namespace app

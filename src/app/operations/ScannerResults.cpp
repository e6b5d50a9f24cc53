/*
 * Runs code scans and sends each code on according to the screen that asked for it. startScan()
 * creates a scanner and keeps it in mScanners, and the scanner's events then arrive at
 * barcodeAnalizer_eventHandler(). From there a code goes to the promo code request or to
 * tableCode(), which either asks for a check or moves the start-up to the account named in the
 * code. drop() ends a scanner's life.
 */
#include "app/operations/ScannerResults.h"

#include "app/stack/ShellAlerts.h"
#include "app/startup/StartupSequence.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "data/Place.h"
#include "data/User.h"
#include "utils/ApiRequests.h"
#include "utils/BarcodeAnalizer.h"
#include "values/Constants.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QTimer>

namespace app {

ScannerResults::ScannerResults(ShellAlerts& alerts, StartupSequence& startup)
    : mAlerts(alerts), mStartup(startup)
{
}

// Defaulted here and not in the header, because destroying the unique_ptr elements needs the
// complete BarcodeAnalizer type.
ScannerResults::~ScannerResults() = default;

void ScannerResults::startScan(const QVariantMap& request)
{
    auto scanner = std::make_unique<BarcodeAnalizer>();
    // Taken before the move below, which leaves the unique_ptr empty.
    BarcodeAnalizer* heard = scanner.get();
    heard->addEventListener(common::CustomEvent::EVENT, this, [this, heard](platform::Event& event) {
        barcodeAnalizer_eventHandler(heard, event.data().toMap());
    });
    // Owned before it starts, so that an event sent from within start() already finds the scanner
    // in the list.
    mScanners.push_back(std::move(scanner));
    heard->start(request);
}

void ScannerResults::barcodeAnalizer_eventHandler(BarcodeAnalizer* scanner, const QVariantMap& data)
{
    const QString operation = data.value("operation").toString();
    // A report with a state is handled as a state only, even if it also carries an operation;
    // states other than the two camera ones change nothing.
    if (data.contains("state")) {
        const QString state = data.value("state").toString();
        if (state == Constants::STATE_CAMERA_NOT_SUPPORTED || state == Constants::STATE_CAMERA_NOT_ENABLED) {
            mAlerts.openDismissable(QStringLiteral("alert_title_camera_not_enabled"),
                                    QStringLiteral("alert_text_camera_not_enabled"));
            // Stopping does not remove the scanner: it stays in mScanners until a later event
            // leads to drop().
            scanner->stop();
        }
    } else if (operation == Operations::APPLY && data.contains("request")) {
        // The sender comes from the request given to startScan(). A code asked for by another
        // screen is not used, but its scanner is still dropped.
        const QString sender = data.value("request").toMap().value("screen").toString();
        const QString code = data.value("value").toString();
        if (sender == Screens::MAIN)
            ApiRequests::createTransactionForPromocode({}, code);
        else if (sender == Screens::DELIVERY)
            tableCode(code);
        // The scanner closes by itself after its code and reports nothing more.
        drop(scanner);
    } else if (operation == Operations::DESTROY) {
        drop(scanner);
    }
}

void ScannerResults::tableCode(const QString& code)
{
    // The code is stored before the choice below, so it is kept on both ways and also when no
    // account is found.
    User::setOrderFromRestaurantData(code);
    if (!Place::deliveryAtStart()) {
        ApiRequests::createCheck();
        return;
    }
    const QString account = accountOf(code);
    if (account.isEmpty()) {
        new common::Toast(CANT_GET_ACCOUNT);
        return;
    }
    for (const OwnerInfoModel& owner : Place::ownersInfo()) {
        if (owner.id == account) {
            // With its own menu data, so that the start-up compares that account's versions.
            mStartup.setDataLoaded(false);
            mStartup.takeOwner(owner);
            mStartup.updatePlaceInfo();
            return;
        }
    }
    new common::Toast(NO_SUCH_ACCOUNT);
}

QString ScannerResults::accountOf(const QString& code)
{
    QString candidate = code;
    // Without a "?" the index is -1, so the split starts at 0 and covers the whole code.
    // "t?b=5&a=17" gives "17", "t?b=5" gives "b=5", and plain "17" gives "17".
    const qsizetype query = code.indexOf(u'?');
    for (const QString& part : code.mid(query + 1).split(u'&')) {
        candidate = part;
        const QStringList pieces = part.split(u'=');
        if (pieces.first() == u"a")
            return pieces.value(1);
    }
    return candidate;
}

void ScannerResults::drop(BarcodeAnalizer* scanner)
{
    // After the report has returned: the scanner is still running its dispatch.
    QTimer::singleShot(0, this, [this, scanner] {
        // Erasing the entry destroys the scanner. The pointer is only compared here, not followed.
        std::erase_if(mScanners, [scanner](const auto& owned) { return owned.get() == scanner; });
    });
}

} // namespace app

#pragma once

#include "common/controls/popups/BasePopup.h"

#include <QJsonArray>
#include <QJsonValue>

#include <functional>

namespace testkit {

// Stands in for the choice among several geocoding results, so that a test picks one without
// the real pop-up's taps. Made through PopupFactories for "geocodeManyResultsPopup", it keeps the results it
// was opened with and, once control is back in the event loop, answers as a guest would:
// {operation "APPLY", screen "geocodeManyResultsPopup", item: what the chooser picks}, then
// it closes and reports "DESTROY" like every pop-up.
class GeocodePopupDouble : public common::BasePopup
{
    Q_OBJECT
public:
    using Chooser = std::function<QJsonValue(const QJsonArray& results)>;

    // Registers the double's maker in place of any other; each pop-up answers with the
    // chooser's pick.
    static void install(Chooser chooser);
    // The results of every opening, oldest first; install() forgets them.
    static const QList<QJsonArray>& openings();

    GeocodePopupDouble(const QJsonArray& results, Chooser chooser);

protected:
    void initialize() override { setBuilt(); }
    QVariantMap reportFields() const override;

private:
    void answer();

    QJsonArray mResults;
    Chooser mChooser;
    QJsonValue mItem;
};

} // namespace testkit

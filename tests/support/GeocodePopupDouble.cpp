/*
 * Replaces the pop-up that offers several geocoding results with one that answers by itself. The
 * maker registered by install() builds a double, which records its results, opens and queues
 * answer(); that asks the chooser, reports the pick and hides the pop-up.
 */
#include "support/GeocodePopupDouble.h"

#include "controls/popups/PopupFactories.h"
#include "values/Operations.h"
#include "values/Screens.h"

#include <QTimer>

namespace testkit {

using app::Screens;

namespace {

QList<QJsonArray>& opened()
{
    static QList<QJsonArray> results;
    return results;
}

} // namespace

void GeocodePopupDouble::install(Chooser chooser)
{
    opened().clear();
    app::PopupFactories::add(Screens::POPUP_GEOCODE_MANY_RESULTS, [chooser](const QVariant& argument) {
        return new GeocodePopupDouble(argument.toJsonArray(), chooser);
    });
}

const QList<QJsonArray>& GeocodePopupDouble::openings()
{
    return opened();
}

GeocodePopupDouble::GeocodePopupDouble(const QJsonArray& results, Chooser chooser)
    : BasePopup(Screens::POPUP_GEOCODE_MANY_RESULTS), mResults(results), mChooser(std::move(chooser))
{
    opened().append(results);
    open(true, true);
    // The opener hears the pop-up only once it has it back.
    QTimer::singleShot(0, this, [this] { answer(); });
}

QVariantMap GeocodePopupDouble::reportFields() const
{
    // An undefined mItem leaves the field out altogether, which also happens when the chooser
    // itself picks undefined.
    return mItem.isUndefined() ? QVariantMap() : QVariantMap{{QStringLiteral("item"), mItem.toVariant()}};
}

void GeocodePopupDouble::answer()
{
    mItem = mChooser(mResults);
    report(app::Operations::APPLY);
    // Cleared between the answer and the closing, so that the report of the closing carries no
    // item.
    mItem = QJsonValue(QJsonValue::Undefined);
    hide();
}

} // namespace testkit

/*
 * Shows the city and the chosen store, and runs the choice of another one. commitData first
 * reconciles the stored point with the points on offer, then fills the fields. A tap on the store
 * field is either refused with a toast or opens a SearchDrawer, whose answer comes back through
 * drawer_eventHandler. The chosen point lives in User and not in the panel, so each step reads it
 * afresh through chosenPointId.
 */
#include "controls/fragments/CheckPointFragment.h"

#include "common/controls/Input.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/SearchDrawer.h"
#include "data/Place.h"
#include "data/User.h"
#include "platform/engine/DelayedCall.h"
#include "values/Operations.h"
#include "values/Patterns.h"

#include <QPointer>

namespace app {

using common::LocaleManager;
using common::Loose;

namespace {

QString chosenPointId()
{
    // An empty id stands for "no point chosen" in the checks below.
    return Loose::textOrEmpty(User::orderPoint().value(QStringLiteral("id")));
}

QString translatedName(const QJsonObject& record)
{
    return LocaleManager::getTranslate(Loose::textOrEmpty(record.value(QStringLiteral("name"))));
}

} // namespace

CheckPointFragment::CheckPointFragment() : mCity(new common::Input), mPoint(new common::Input)
{
    mCity->setIsEditable(false);
    addChild(mCity);
    mPoint->setIsEditable(false);
    mPoint->setIsSelectable(true);
    mPoint->addEventListener(platform::Event::TRIGGERED, this,
                             [this](platform::Event&) { point_triggeredHandler(); });
    addChild(mPoint);
}

void CheckPointFragment::setData(const QJsonObject& data)
{
    mData = data;
    commitData();
}

void CheckPointFragment::commitData()
{
    // Before any data has come, the stored point must stay as it is; without this return the empty
    // list of points could clear it below.
    if (mData.isEmpty())
        return;
    mCity->setPrompt(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_CITY_PROMPT")));
    const IdObject& city = User::city();
    mCity->setText(city.id.isEmpty() ? QString() : LocaleManager::getTranslate(city.name));

    const QJsonArray points = mData.value(QStringLiteral("points")).toArray();
    QStringList ids;
    for (const QJsonValue point : points)
        ids.append(Loose::textOrEmpty(point["id"]));
    // A chosen point that is no longer offered is dropped, but only while Place reports that
    // points come from the plugin.
    if (Place::isEnabledPointsFromPlugin() && !chosenPointId().isEmpty() && !ids.contains(chosenPointId()))
        User::setOrderPoint();
    // With a single point on offer, a different earlier choice moves to it and the guest is told.
    // This must follow the step above: for points [7] and a chosen 5, the plugin case has already
    // cleared the choice, so nothing is replaced, while otherwise 7 is stored and the toast
    // appears. A guest without a choice does not get the single point picked for them.
    if (points.size() == 1 && !chosenPointId().isEmpty() && chosenPointId() != ids.first()) {
        User::setOrderPoint(points.first().toObject());
        new common::Toast(Patterns::replaceFirst(
            LocaleManager::getTranslate(QStringLiteral("TOAST_POINT_FOR_ORDER_CHANGED")), Patterns::POINT,
            translatedName(points.first().toObject())));
    }

    setTitle(mData.value(QStringLiteral("title")).toString());
    const QString name = chosenPointId().isEmpty() ? QString() : translatedName(User::orderPoint());
    mPoint->setText(name);
    // The prompt appears only while there is no name to show.
    mPoint->setPrompt(name.isEmpty() ? mData.value(QStringLiteral("prompt")).toString() : QString());
    mPoint->setIsRequired(mData.value(QStringLiteral("isPointRequired")).toBool());
}

void CheckPointFragment::point_triggeredHandler()
{
    const QString cityId = User::city().id;
    const QJsonArray points = mData.value(QStringLiteral("points")).toArray();
    QString refusal;
    common::Input* field = mPoint;
    // The first reason that applies gives the toast. The order matters: the self-delivery check
    // needs a city id, and an empty list of points says something about the city only once the
    // city is known to allow self-delivery.
    if (cityId.isEmpty()) {
        refusal = QStringLiteral("TOAST_CITY_IS_NOT_SELECTED");
        field = mCity;
    } else if (!Place::isEnabledSelfDeliveryInCity(cityId)) {
        refusal = QStringLiteral("TOAST_SELF_DELIVERY_IS_NOT_ENABLED_FOR_SELECTED_CITY");
    } else if (points.isEmpty()) {
        refusal = QStringLiteral("TOAST_NO_POINTS_IN_SELECTED_CITY");
    }
    if (!refusal.isEmpty()) {
        new common::Toast(refusal);
        releaseFocusSoon(field);
        return;
    }
    // The drawer is not kept in a member; its result arrives only through the event, as the
    // operations handled in drawer_eventHandler.
    auto* drawer = new SearchDrawer(points, Operations::POINT,
                                    mData.value(QStringLiteral("choiceTitle")).toString(), mPoint);
    drawer->addEventListener(common::CustomEvent::EVENT, this,
                             [this](platform::Event& event) { drawer_eventHandler(event.data().toMap()); });
}

void CheckPointFragment::drawer_eventHandler(const QVariantMap& data)
{
    const QString operation = data.value(QStringLiteral("operation")).toString();
    if (operation == Operations::DESTROY) {
        releaseFocusSoon(mPoint);
        return;
    }
    if (operation != Operations::POINT)
        return;
    const QJsonObject picked = QJsonValue::fromVariant(data.value(QStringLiteral("item"))).toObject();
    // Picking the point already chosen stores and sends nothing, so UPDATE stands for a real
    // change of point.
    if (Loose::textOrEmpty(picked.value(QStringLiteral("id"))) != chosenPointId()) {
        User::setOrderPoint(picked);
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{QStringLiteral("operation"), Operations::UPDATE},
                                      {QStringLiteral("type"), Operations::POINT}});
    }
    // Runs after the pick is stored, because the field's text is read back from User.
    commitData();
}

void CheckPointFragment::releaseFocusSoon(common::Input* field)
{
    // The guarded pointer turns null if the field is destroyed before the delay ends, and the
    // callback then does nothing.
    QPointer<common::Input> held(field);
    platform::DelayedCall::after(this, FOCUS_OUT_SECONDS, [held] {
        if (held)
            held->focusOut();
    });
}

} // namespace app

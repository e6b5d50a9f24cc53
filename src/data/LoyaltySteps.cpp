/*
 * Compares the cart total with the account's steps and keeps the outcome in one process-wide
 * State. The check reads the previous total but does not update it, so whoever changes the cart
 * must store the old total before the check runs. A step that is newly passed becomes current,
 * clears the chosen present and shows a hint; a step not yet reached may show how much is missing.
 */
#include "data/LoyaltySteps.h"

#include "data/Cart.h"
#include "data/Place.h"
#include "data/User.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

struct State
{
    std::optional<QJsonObject> currentLoyaltyStep;
    std::optional<CartObject> selectedPresent;
    // Starts at 0, so the first total above a positive step counts as a rise past it.
    double previousTotalPrice = 0;
    std::shared_ptr<LoyaltyStepHint> currentNotification;
};

State& state()
{
    static State instance;
    return instance;
}

// A sum of a step; NaN when missing or unreadable, so that it never compares true.
double sumOf(const QJsonObject& step, const QString& key)
{
    // The sum may come as a number or as numeric text; a missing key reads as empty text, fails to
    // parse and ends as NaN.
    const QJsonValue value = step[key];
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    return ok ? number : qQNaN();
}

double stepSum(const QJsonObject& step)
{
    return sumOf(step, QStringLiteral("step"));
}

// The account's steps, highest first; kept in that order for every later reader.
QList<QJsonObject> stepsHighestFirst()
{
    QList<QJsonObject> steps;
    for (const QJsonValue step : Place::loyaltySteps())
        steps.append(step.toObject());
    // NaN would break the strict ordering the sort requires, so unreadable sums count as minus
    // infinity and go last.
    const auto sortKey = [](const QJsonObject& step) {
        const double sum = stepSum(step);
        return std::isnan(sum) ? -std::numeric_limits<double>::infinity() : sum;
    };
    std::stable_sort(steps.begin(), steps.end(), [&sortKey](const QJsonObject& a, const QJsonObject& b) {
        return sortKey(a) > sortKey(b);
    });
    QJsonArray sorted;
    for (const QJsonObject& step : steps)
        sorted.append(step);
    Place::setLoyaltySteps(sorted);
    return steps;
}

} // namespace

const std::optional<QJsonObject>& LoyaltySteps::currentLoyaltyStep()
{
    return state().currentLoyaltyStep;
}

void LoyaltySteps::setCurrentLoyaltyStep(const std::optional<QJsonObject>& step)
{
    state().currentLoyaltyStep = step;
}

const std::optional<CartObject>& LoyaltySteps::selectedPresent()
{
    return state().selectedPresent;
}

void LoyaltySteps::setSelectedPresent(const std::optional<CartObject>& present)
{
    state().selectedPresent = present;
}

double LoyaltySteps::previousTotalPrice()
{
    return state().previousTotalPrice;
}

void LoyaltySteps::setPreviousTotalPrice(double total)
{
    state().previousTotalPrice = total;
}

const std::shared_ptr<LoyaltyStepHint>& LoyaltySteps::currentNotification()
{
    return state().currentNotification;
}

void LoyaltySteps::checkLoyaltyStep()
{
    if (!Place::isEnabledLoyaltySteps() || !User::isAuthed())
        return;
    const QList<QJsonObject> steps = stepsHighestFirst();
    const double total = Cart::totalPrice();
    const double previous = state().previousTotalPrice;
    std::optional<QJsonObject>& current = state().currentLoyaltyStep;
    // Needed when the total lands exactly on the lowest step: with steps 500 and 1000, a fall from
    // 1200 to 500 passes no step below, and the lowest is not above the total either, so only this
    // line drops the 1000 step.
    if (previous > total && current && stepSum(*current) > total)
        current.reset();
    const double lowestSum = steps.isEmpty() ? qQNaN() : stepSum(steps.last());
    for (const QJsonObject& step : steps) {
        const double sum = stepSum(step);
        // The order is descending, so the first sum under the total is the highest step passed. A
        // total equal to the sum has not passed it.
        if (sum < total) {
            const bool rose = total > previous;
            // With a step of 1000, going from 1200 to 1300 returns here and keeps the chosen
            // present; going from 900 to 1300 goes on to show the hint.
            if (rose && previous > sum)
                return; // passed already before this change
            if (rose)
                showLoyaltyStepAlert(LoyaltyStepHint::STEP);
            state().selectedPresent.reset();
            current = step;
            return;
        }
        // With a step of 1000 and a prompt of 800, a total of 900 announces 100 missing. The loop
        // goes on to lower steps, whose hints replace this one.
        if (sumOf(step, QStringLiteral("prompt")) < total)
            showLoyaltyStepAlert(LoyaltyStepHint::PROMPT, sum);
        if (lowestSum > total)
            current.reset();
    }
}

void LoyaltySteps::showLoyaltyStepAlert(const QString& type, double value)
{
    const bool isPrompt = type == LoyaltyStepHint::PROMPT;
    if (!isPrompt && type != LoyaltyStepHint::STEP)
        return;
    // The old hint is taken down first, since the assignment below drops the pointer to it;
    // without a factory the new pointer is null.
    if (state().currentNotification)
        state().currentNotification->tween_destroyHandler();
    state().currentNotification =
        isPrompt ? LoyaltyStepHint::create(type, value - Cart::totalPrice()) : LoyaltyStepHint::create(type);
}

void LoyaltySteps::removeStepPresent()
{
    Cart::removeStepPresents();
}

void LoyaltySteps::clearData()
{
    if (!Place::isEnabledLoyaltySteps())
        return;
    state().selectedPresent.reset();
    state().previousTotalPrice = 0;
    state().currentNotification.reset(); // a hint on screen hides itself
    state().currentLoyaltyStep.reset();
    removeStepPresent();
}

void LoyaltySteps::reset()
{
    // Unlike clearData, this ignores whether steps are enabled and leaves the step presents in the
    // cart.
    state() = State();
}

} // namespace app

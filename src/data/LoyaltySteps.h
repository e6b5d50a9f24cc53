#pragma once

#include "data/LoyaltyStepHint.h"
#include "models/CartObject.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <optional>

namespace app {

// The account's spending steps: when the cart total passes a step, a signed-in guest
// may take one of its presents. After every product change the total is compared with
// the steps, the step passed is remembered and hints are shown.
class LoyaltySteps
{
public:
    LoyaltySteps() = delete;

    // The step the cart total has passed, as the menu data gives it.
    static const std::optional<QJsonObject>& currentLoyaltyStep();
    static void setCurrentLoyaltyStep(const std::optional<QJsonObject>& step);
    // The step present the guest chose.
    static const std::optional<CartObject>& selectedPresent();
    static void setSelectedPresent(const std::optional<CartObject>& present);
    // The cart total before the latest product change.
    static double previousTotalPrice();
    static void setPreviousTotalPrice(double total);
    // The hint shown last.
    static const std::shared_ptr<LoyaltyStepHint>& currentNotification();

    // Runs after each product change of the cart; only with steps and a signed-in guest.
    static void checkLoyaltyStep();
    // "prompt" with a step's sum tells how much is missing to it; "step" that a present
    // waits. The hint replaces the one before.
    static void showLoyaltyStepAlert(const QString& type, double value = 0);
    static void removeStepPresent();
    // Called by the menu-data load: resets everything when the data had steps.
    static void clearData();

    // Nothing current, chosen or shown. For tests.
    static void reset();
};

} // namespace app

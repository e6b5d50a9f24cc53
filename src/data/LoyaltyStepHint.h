#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace app {

// A short hint about the loyalty steps: how much is still missing to the next step ("prompt"),
// or that a present waits in the cart ("step"). The data model makes its hints through the
// factory that the shell registers; without one it makes none.
class LoyaltyStepHint
{
public:
    inline static const QString PROMPT = QStringLiteral("prompt");
    inline static const QString STEP = QStringLiteral("step");

    virtual ~LoyaltyStepHint() = default;

    const QString& type() const { return mType; }
    // The value written as a price.
    const QString& value() const { return mValue; }

    // Removes the hint at once while it is still shown; nothing once it has gone.
    virtual void tween_destroyHandler() = 0;

    using Factory = std::function<std::shared_ptr<LoyaltyStepHint>(const QString& type, double value)>;
    // How hints are drawn; until the toolkit sets one, no hint is made.
    static void setFactory(Factory factory);
    // A shown hint, or nothing without a factory.
    static std::shared_ptr<LoyaltyStepHint> create(const QString& type, double value = 0);

protected:
    LoyaltyStepHint(QString type, double value);

private:
    QString mType;
    QString mValue;
};

} // namespace app

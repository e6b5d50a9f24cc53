#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace app {

// A short hint about the loyalty steps near the top of the screen: how much is still
// missing to the next step ("prompt"), or that a present waits in the cart ("step").
// It shows itself when made, fades out after 3 seconds and takes no input. The
// toolkit draws it; this class holds what it says.
class LoyaltyStepsInfoPopup
{
public:
    inline static const QString PROMPT = QStringLiteral("prompt");
    inline static const QString STEP = QStringLiteral("step");
    static constexpr int SHOWN_MS = 3000;
    static constexpr int FADE_MS = 300;

    virtual ~LoyaltyStepsInfoPopup() = default;

    const QString& type() const { return mType; }
    // The value written as a price.
    const QString& value() const { return mValue; }
    // The translated message.
    QString text() const;

    // Removes the hint at once while it is still shown; nothing once it has gone.
    virtual void tween_destroyHandler() = 0;

    using Factory = std::function<std::shared_ptr<LoyaltyStepsInfoPopup>(const QString& type, double value)>;
    // How hints are drawn; until the toolkit sets one, no hint is made.
    static void setFactory(Factory factory);
    // A shown hint, or nothing without a factory.
    static std::shared_ptr<LoyaltyStepsInfoPopup> create(const QString& type, double value = 0);

protected:
    LoyaltyStepsInfoPopup(QString type, double value);

private:
    QString mType;
    QString mValue;
};

} // namespace app

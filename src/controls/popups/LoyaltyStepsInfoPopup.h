#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace app {

class LoyaltyStepsInfoBubble;

// A short hint about the loyalty steps near the top of the screen: how much is still
// missing to the next step ("prompt"), or that a present waits in the cart ("step").
// This class holds what it says and the bubble that shows it (LoyaltyStepsInfoBubble),
// which fades out after 3 seconds on its own.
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
    virtual void tween_destroyHandler();
    // Fades the hint out; nothing once it has gone.
    void hide();
    // The bubble on screen; null before it shows and once it has gone.
    LoyaltyStepsInfoBubble* bubble() const;

    using Factory = std::function<std::shared_ptr<LoyaltyStepsInfoPopup>(const QString& type, double value)>;
    // How hints are drawn; until the toolkit sets one, no hint is made.
    static void setFactory(Factory factory);
    // A shown hint, or nothing without a factory.
    static std::shared_ptr<LoyaltyStepsInfoPopup> create(const QString& type, double value = 0);
    // The app's factory: a hint shown at once as a bubble on the pop-up layer.
    static std::shared_ptr<LoyaltyStepsInfoPopup> shown(const QString& type, double value);

protected:
    LoyaltyStepsInfoPopup(QString type, double value);

private:
    QString mType;
    QString mValue;
    QPointer<LoyaltyStepsInfoBubble> mBubble;
};

} // namespace app

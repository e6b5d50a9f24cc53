#pragma once

#include "data/LoyaltyStepHint.h"

#include <QPointer>

namespace app {

class LoyaltyStepsInfoBubble;

// The loyalty steps' hint near the top of the screen. This class holds what it says and the
// bubble that shows it (LoyaltyStepsInfoBubble), which fades out after 3 seconds on its own.
class LoyaltyStepsInfoPopup : public LoyaltyStepHint
{
public:
    static constexpr int SHOWN_MS = 3000;
    static constexpr int FADE_MS = 300;

    // The translated message.
    QString text() const;

    void tween_destroyHandler() override;
    // Fades the hint out; nothing once it has gone.
    void hide();
    // The bubble on screen; null before it shows and once it has gone.
    LoyaltyStepsInfoBubble* bubble() const;

    // The app's factory: a hint shown at once as a bubble on the pop-up layer.
    static std::shared_ptr<LoyaltyStepsInfoPopup> shown(const QString& type, double value);

protected:
    LoyaltyStepsInfoPopup(QString type, double value);

private:
    QPointer<LoyaltyStepsInfoBubble> mBubble;
};

} // namespace app

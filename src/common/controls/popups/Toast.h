#pragma once

#include "common/controls/popups/BasePopup.h"

namespace platform {
class AnchorLayoutData;
class Label;
} // namespace platform

namespace common {

// The short message that slides up at the bottom of the screen, stays a few seconds and fades
// away by itself. Not modal: only the bubble takes touches, and they do nothing. A toast raised
// while others are showing settles above the highest of them, so none hides another. It shows the
// translation of its text when the text is a key with one, else the text itself. Callers make
// it and forget it; it reports "DESTROY" once it has gone.
class Toast : public BasePopup
{
    Q_OBJECT
public:
    static inline const QString TOAST = QStringLiteral("toast");
    static inline const QString STYLE_LABEL_TOAST = QStringLiteral("style-label-toast");
    static constexpr double SHORT = 1;
    static constexpr double LONG = 3;

    explicit Toast(const QString& text, double seconds = LONG);

    // The bubble's colour; the app's theme sets it (its dark gray).
    static QRgb bubbleColor();
    static void setBubbleColor(QRgb color);

    platform::Label* bubble() const { return mBubble; }

    ~Toast() override;

protected:
    void initialize() override;
    void closing() override;

private:
    // Where the bubble's bottom settles: above every toast still showing.
    qreal settledBottom() const;

    QString mText;
    double mSeconds;
    platform::Label* mBubble = nullptr;
    qreal mShownBottom = 0;
};

} // namespace common

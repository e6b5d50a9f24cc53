#pragma once

#include "platform/toolkit/LayoutGroup.h"

#include <QVariantMap>

#include <functional>

namespace platform {
class DeviceKeyHandlers;
}

namespace common {

// What every pop-up of the app does: it opens itself on the pop-up layer, fading in over
// 0.3 s (its own overlay, where it has one, to alpha 0.4); it closes through hide(), fading
// out over 0.3 s, then leaves the layer with its overlay, reports "DESTROY" once and is
// disposed; and it answers the back key by one rule. Of the open pop-ups that take the key,
// the one opened first decides: when no modal pop-up was opened after it, it acts on itself
// (backKeyWhenTopLevel: it hides), otherwise it hides the newest pop-up, if that one can hide.
//
// Reports are operation events ("customEvent", not bubbling) sent on the pop-up itself:
// {operation, screen: the pop-up's screen id, and the pop-up's own fields}.
class BasePopup : public platform::LayoutGroup
{
    Q_OBJECT
public:
    static inline const QString DESTROY = QStringLiteral("DESTROY");
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr qreal VEIL_ALPHA = 0.4;

    const QString& screenId() const { return mScreenId; }
    bool isBuilt() const { return mBuilt; }
    // hide() has begun.
    bool isClosing() const { return mClosing; }
    // Closes the pop-up; nothing before it is built. Called again while the pop-up fades
    // out, the fade goes on from where it is and the pop-up still closes once.
    void hide();

    // The width of a dialog on this stage: 60 % on a tablet, the stage less 48 on a phone.
    static qreal dialogWidth();

protected:
    explicit BasePopup(const QString& screenId);

    // Puts the pop-up on the layer at alpha 0 and fades it in. A modal pop-up lies over the
    // overlay that the factory makes (faded in with it to the alpha given), or over the default
    // one without a factory.
    void open(bool isModal, bool isCentered, const std::function<platform::DisplayObject*()>& overlay = {},
              qreal overlayAlpha = VEIL_ALPHA);
    // Ends the build step.
    void setBuilt() { mBuilt = true; }
    void report(const QString& operation);
    // A close after this sends no "DESTROY" (the alert's buttons report for themselves).
    void skipCloseReport() { mReportClose = false; }
    // Fields every report carries beside operation and screen.
    virtual QVariantMap reportFields() const { return {}; }
    // The back key, when this pop-up decides and no modal pop-up lies above it.
    virtual void backKeyWhenTopLevel() { hide(); }
    // The close has begun, as the fade-out starts; once per close. Pop-ups that move away
    // (a drawer sliding out) start moving here.
    virtual void closing() {}
    // A tap on the pop-up's overlay; nothing unless the pop-up closes on it.
    virtual void overlayTriggered() {}

private:
    void backKeyHandler();
    void faded();

    QString mScreenId;
    bool mBuilt = false;
    bool mClosing = false;
    bool mReportClose = true;
    QPointer<platform::DisplayObject> mOverlay;
    platform::DeviceKeyHandlers* mKeys;
};

} // namespace common

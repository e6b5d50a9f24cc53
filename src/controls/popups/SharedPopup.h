#pragma once

#include "controls/popups/DialogPopup.h"
#include "platform/engine/Texture.h"

#include <QStringList>

namespace platform {
class ButtonGroup;
class Event;
class Label;
class List;
} // namespace platform

namespace app {

// The choice of a social network, modal: a title, a text, a centred row of one picture button
// per network id (the same id twice gives two buttons; an id without a picture shows an empty
// button) and a close button. A network's button reports {operation "SHARE", screen
// "sharePopup", item: {id, icon}} and closes the pop-up; the close button, a tap on the overlay
// and the back key close it; every close reports "DESTROY".
class SharedPopup : public DialogPopup
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 24;

    // Title and text as they are shown (translated by the caller).
    SharedPopup(const QString& title, const QString& text, const QStringList& networks);

    void commitData();

    // The picture of a network's button; a null texture for an unknown id.
    static platform::Texture iconFor(const QString& network);

    platform::Label* titleLabel() const { return mTitle; }
    platform::List* networkList() const { return mNetworks; }
    platform::ButtonGroup* buttons() const { return mButtons; }

protected:
    void initialize() override;
    QVariantMap reportFields() const override;
    void overlayTriggered() override { hide(); }

private:
    void network_triggeredHandler(platform::Event& event);

    QString mTitleText;
    QString mText;
    QStringList mNetworkIds;
    QVariant mChosen;
    platform::Label* mTitle = nullptr;
    platform::Label* mTextLabel = nullptr;
    platform::List* mNetworks = nullptr;
    platform::ButtonGroup* mButtons = nullptr;
};

} // namespace app

#pragma once

#include "controls/screens/BaseScreen.h"

namespace platform {
class ScrollContainer;
}

namespace app {

class OrderConfidenceFragment;
class OrderConfirmFragment;
class OrderPanelFragment;

// What the order forms (courier, self-pickup, the slot contact) share: the app bar with back and menu, the
// column of panels that scrolls above the total bar, the privacy card at its end where the account shows one,
// the cart's total in the bar, and the way the input is checked on confirm. The form keeps nothing of its
// own: the panels show the order draft and write into it, so a form made anew on the guest's return shows
// what was entered.
class OrderFormScreen : public BaseScreen
{
    Q_OBJECT
public:
    static constexpr qreal EDGE = 16;

    void commitData() override;

    OrderConfirmFragment* totalBar() const { return mTotalBar; }
    // Null on a form without it.
    OrderConfidenceFragment* privacyCard() const { return mPrivacy; }
    platform::ScrollContainer* page() const { return mPage; }

protected:
    struct Texts
    {
        QString title;
        QString barTitle;
        QString barButton;
    };

    // A form without the privacy card ends with its last panel.
    OrderFormScreen(const QString& screenId, const Texts& texts, bool withPrivacy = true);

    void initialize() override;
    // Makes the panels, in page order, through addPanel.
    virtual void buildPanels() = 0;
    // Fills the panels from the draft.
    virtual void fillPanels() = 0;
    // The total bar's confirm.
    virtual void confirm() = 0;

    template <class T> T* addPanel(T* panel)
    {
        placePanel(panel);
        return panel;
    }
    // Sends the panel's operation event on with the form's screen id.
    void passOn(const QVariantMap& data);
    // One toast for the failures found, in their order: the failure's own text for one, the
    // text that asks to mend the marked fields for several. True when there are none.
    static bool accept(const QStringList& failures);

    const QString& screenId() const { return mScreenId; }

private:
    void placePanel(OrderPanelFragment* panel);

    QString mScreenId;
    Texts mTexts;
    bool mWithPrivacy;
    platform::ScrollContainer* mPage = nullptr;
    OrderConfidenceFragment* mPrivacy = nullptr;
    OrderConfirmFragment* mTotalBar = nullptr;
};

} // namespace app

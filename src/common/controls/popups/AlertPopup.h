#pragma once

#include "common/controls/popups/BasePopup.h"
#include "common/models/RequestModel.h"
#include "platform/engine/Texture.h"

namespace platform {
class ButtonGroup;
class Image;
class Label;
} // namespace platform

namespace common {

// The modal message box: a title or a picture, a text and one to three buttons, each bound to
// an operation, over a black veil, centred and a dialog wide. A press reports that button's
// operation at once, with the request given at creation, and hides the alert; any other close
// (the back key, the owner's hide()) reports "DESTROY" with the request once it has faded out.
// The last button is the emphasised one: callers put the confirming operation last.
class AlertPopup : public BasePopup
{
    Q_OBJECT
public:
    static inline const QString ALERT = QStringLiteral("alertPopup");
    static inline const QString STYLE_BUTTON_GROUP_ALERT = QStringLiteral("style-button-group-alert");
    static inline const QString STYLE_BUTTON_ALERT_PRIMARY = QStringLiteral("style-button-alert-primary");
    static inline const QString STYLE_LABEL_REGULAR = QStringLiteral("style-label-regular");
    static inline const QString STYLE_LABEL_TITLE_BOLD = QStringLiteral("style-label-title-bold");

    struct Button
    {
        QString label;
        QString operation;
    };

    // Shows the alert. It takes the background; a title and texts are shown as they are given
    // (callers translate them); with an icon the icon takes the title's place.
    AlertPopup(platform::DisplayObject* background, const QString& title, const platform::Texture& icon,
               const QString& text, const QList<Button>& buttons, const RequestPtr& request = {});

    const QString& title() const { return mTitle; }
    const RequestPtr& request() const { return mRequest; }

    // Fills the built alert from what it was given.
    void commitData();

protected:
    void initialize() override;
    QVariantMap reportFields() const override;

private:
    void buttonTriggered(platform::Event& event);

    QString mTitle;
    platform::Texture mIcon;
    QString mText;
    QList<Button> mButtons;
    RequestPtr mRequest;
    platform::DisplayObject* mBackground;
    platform::Label* mTitleLabel = nullptr;
    platform::Image* mIconImage = nullptr;
    platform::Label* mTextLabel = nullptr;
    platform::ButtonGroup* mButtonGroup = nullptr;
};

} // namespace common

#pragma once

#include "common/controls/popups/AlertPopup.h"

namespace app {

class ShellAlerts;

// The messages that server answers raise, their texts the translations of keys made from the
// result code: the toast "TOAST_" + code, the alert "ALERT_TITLE_" + code over "ALERT_TEXT_" +
// code, and the alert with the error or success picture in the title's place. Every alert goes
// through the controller's alerts, so that the router hears its buttons.
class AnswerMessages
{
public:
    static inline const QString BUTTON_OK = QStringLiteral("ALERT_BUTTON_OK");
    static inline const QString BUTTON_DESTROY = QStringLiteral("ALERT_BUTTON_DESTROY");

    explicit AnswerMessages(ShellAlerts& alerts) : mAlerts(alerts) {}

    // A toast with the key's translation (empty when it has none).
    static void toast(const QString& key);
    static void codeToast(const QString& code) { toast("TOAST_" + code); }

    // The code's title and text with one button that closes it.
    common::AlertPopup* codeAlert(const QString& code, const QString& buttonKey = BUTTON_OK);
    // The picture, the translation of the text key with the first "[%ORDER_ID%]" made the
    // current order's id, and the buttons (label keys with their operations).
    common::AlertPopup* pictureAlert(const platform::Texture& picture, const QString& textKey,
                                     const QList<common::AlertPopup::Button>& buttonKeys,
                                     const common::RequestPtr& request = {});
    // The title key's translation over the text key's, the current order's id in it.
    common::AlertPopup* orderAlert(const QString& titleKey, const QString& textKey, const QString& buttonKey);

    // The order was not paid on the bank's page: cancel it, try again or pay in cash.
    common::AlertPopup* repeatPayAlert();

    // The translation of the key with its first "[%ORDER_ID%]" made the current order's id.
    static QString withOrderId(const QString& key);

    ShellAlerts& alerts() const { return mAlerts; }

private:
    ShellAlerts& mAlerts;
};

} // namespace app

/*
 * Turns result codes and text keys into toasts and alerts. Alerts whose wording is fixed pass
 * their keys on, while those that name the order are translated here first, because the id has to
 * be put into the finished text.
 */
#include "app/answers/AnswerMessages.h"

#include "app/stack/ShellAlerts.h"
#include "common/controls/popups/Toast.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "data/User.h"
#include "values/Operations.h"
#include "values/Patterns.h"

namespace app {

using common::AlertPopup;
using common::LocaleManager;

void AnswerMessages::toast(const QString& key)
{
    new common::Toast(LocaleManager::getTranslate(key));
}

// The code is used exactly as received, case included: "cas201" asks for ALERT_TITLE_cas201 and
// ALERT_TEXT_cas201.
AlertPopup* AnswerMessages::codeAlert(const QString& code, const QString& buttonKey)
{
    return mAlerts.open("ALERT_TITLE_" + code, "ALERT_TEXT_" + code, {{buttonKey, Operations::DESTROY}});
}

AlertPopup* AnswerMessages::pictureAlert(const platform::Texture& picture, const QString& textKey,
                                         const QList<AlertPopup::Button>& buttonKeys,
                                         const common::RequestPtr& request)
{
    return mAlerts.openTexts({}, picture, withOrderId(textKey), buttonKeys, request);
}

AlertPopup* AnswerMessages::orderAlert(const QString& titleKey, const QString& textKey,
                                       const QString& buttonKey)
{
    // The empty second argument stands where pictureAlert() passes its picture, so this alert has
    // a title instead.
    return mAlerts.openTexts(LocaleManager::getTranslate(titleKey), {}, withOrderId(textKey),
                             {{buttonKey, Operations::DESTROY}});
}

AlertPopup* AnswerMessages::repeatPayAlert()
{
    return mAlerts.open("ALERT_TITLE_ERROR_REPEAT_PAY", "ALERT_TEXT_ERROR_REPEAT_PAY",
                        {{QStringLiteral("ALERT_BUTTON_CANCEL_ORDER"), Operations::CANCEL_ORDER},
                         {QStringLiteral("ALERT_BUTTON_REPEAT_PAY"), Operations::REPEAT_PAY},
                         {QStringLiteral("ALERT_BUTTON_PAY_BY_MONEY"), Operations::PAY_BY_MONEY}});
}

QString AnswerMessages::withOrderId(const QString& key)
{
    // There may be no current order, in which case a null value is turned to text. With the id
    // "512", "Order [%ORDER_ID%] is paid" becomes "Order 512 is paid"; a second placeholder would
    // stay as it is.
    const QJsonValue id = User::currentOrder() ? User::currentOrder()->value("id") : QJsonValue();
    return Patterns::replaceFirst(LocaleManager::getTranslate(key), Patterns::ORDER_ID,
                                  common::Loose::toText(id));
}

} // namespace app

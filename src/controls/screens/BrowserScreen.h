#pragma once

#include "controls/screens/BaseScreen.h"
#include "controls/screens/PaymentAddress.h"
#include "controls/screens/PopupAwareScreen.h"

#include <QPointer>

#include <memory>

namespace platform {
class WebView;
}

namespace app {

class FBapi;
class VKapi;

// The in-app browser ("browserScreen"): a web page under the translation of the data's title,
// with the back button alone. A plain page shows the data's "url", else its "html".
//
// In pay mode ("screenTypePay") the screen watches every address the bank's form reaches. The
// first success or failure (PaymentAddress) ends the page: the screen stops watching, holds the
// page where it was and shows its picture, asks the address once more with a plain GET (not the
// bank's error page) and reports {"PAY", value} to the shell, which asks the server whether the
// order is paid. A load error asks the payment state again, once until a page loads. Back
// cancels the order first.
//
// In the social mode ("screenTypeSocials") the network's login page comes first; once the
// network returns with the token, VK joins the group or posts on the wall and the result goes
// to the server (or, when the network refused, to an error alert), and Facebook opens its share
// dialog for the link.
//
// The native page gives way to a still picture of itself whenever a pop-up is open (each pop-up
// that comes or goes is checked) and while a transition moves the screen.
class BrowserScreen : public BaseScreen, public PopupAwareScreen
{
    Q_OBJECT
public:
    BrowserScreen();
    ~BrowserScreen() override;

    void commitData() override;
    void checkPopups() override;

    platform::WebView* webView() const { return mWebView; }

protected:
    void initialize() override;
    void addedToStage() override;
    void back_triggeredHandler() override;

private:
    enum class Mode
    {
        Page,
        Pay,
        Socials,
    };

    // Whether the page goes to the address.
    bool addressReached(const QUrl& address);
    void endPayment(PaymentAddress::Outcome outcome, const QUrl& address);
    void startSocials(const QVariantMap& data);
    void socialAddressReached(const QUrl& address);
    void vk_resultHandler(QJsonObject result);
    void loadFailed();

    platform::WebView* mWebView = nullptr;
    Mode mMode = Mode::Page;
    QString mSuccess;
    QString mFail;
    QString mOperation;
    QJsonObject mItem;
    bool mWatching = false;
    bool mEnded = false;
    bool mAskedAfterError = false;
    std::unique_ptr<VKapi> mVk;
    std::unique_ptr<FBapi> mFb;
};

} // namespace app

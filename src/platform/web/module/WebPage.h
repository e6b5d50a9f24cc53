#pragma once

#include "platform/web/WebContent.h"

#include <QWebEnginePage>

class QWebEngineProfile;

namespace platform {

// The page of an in-app web view, held to what such a page may do (see WebContent); the
// console goes nowhere, since a bank page may write its own address there. Every web address
// the main frame reaches, redirects and in-page moves included, goes to the address listener,
// which may keep the page where it is instead.
class WebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    using AddressListener = WebContent::AddressListener;

    WebPage(QWebEngineProfile* profile, QObject* parent = nullptr);

    static bool isWebAddress(const QUrl& address);

    void setAddressListener(AddressListener listener) { mListener = std::move(listener); }

    // False, and nothing loads, for an address that is not a web address.
    bool open(const QUrl& address);
    // The text on an empty base, so that it has no origin of its own to reach files from.
    void showHtml(const QString& html);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override
    {
    }

private:
    void refuseRequests();
    // Tells the listener of an address it has not been told of just before.
    bool report(const QUrl& address);

    AddressListener mListener;
    QUrl mReported;
    // The next main-frame load is the app's own HTML text.
    bool mOwnHtmlNext = false;
};

} // namespace platform

/*
 * Confines an in-app page to http and https addresses and turns down the special requests a site
 * can raise. The constructor sets the page rules and connects the refusals, then open() or
 * showHtml() prepares the state for one load. The engine asks acceptNavigationRequest() about each
 * navigation, and a main-frame web address passes on through report() to the listener. The
 * urlChanged handler reports as well, and mReported keeps an address from being told twice in a
 * row.
 */
#include "platform/web/module/WebPage.h"

#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineQuotaRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>

namespace platform {

WebPage::WebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    // These are the page's own settings, so other pages of the same profile keep theirs.
    QWebEngineSettings* rules = settings();
    rules->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    rules->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    rules->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    rules->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    rules->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    rules->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    rules->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    rules->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    refuseRequests();
    // The address has already changed here, so the listener's answer can no longer hold the page
    // back and is dropped.
    connect(this, &QWebEnginePage::urlChanged, this, [this](const QUrl& address) {
        if (isWebAddress(address))
            report(address);
    });
}

void WebPage::refuseRequests()
{
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::quotaRequested, this,
            [](QWebEngineQuotaRequest request) { request.reject(); });
}

bool WebPage::isWebAddress(const QUrl& address)
{
    const QString scheme = address.scheme();
    return address.isValid() && !address.host().isEmpty() &&
           (scheme == QLatin1String("https") || scheme == QLatin1String("http"));
}

bool WebPage::open(const QUrl& address)
{
    if (!isWebAddress(address))
        return false;
    // Takes back a pass left over from a showHtml() whose load never came.
    mOwnHtmlNext = false;
    // With nothing remembered, the listener hears even of the address it was last told.
    mReported.clear();
    load(address);
    return true;
}

void WebPage::showHtml(const QString& html)
{
    mOwnHtmlNext = true;
    mReported.clear();
    setHtml(html, QUrl());
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame)
        return isWebAddress(url) || url.scheme() == QLatin1String("about");
    // The app's HTML text arrives as the data address the engine makes of it.
    if (mOwnHtmlNext && type == NavigationTypeTyped && url.scheme() == QLatin1String("data")) {
        // The pass serves once: a second data address falls through to the web address test and is
        // refused.
        mOwnHtmlNext = false;
        return true;
    }
    return isWebAddress(url) && report(url);
}

bool WebPage::report(const QUrl& address)
{
    if (address == mReported)
        return true;
    // A refused address is not remembered, so the listener is asked again next time.
    if (mListener && !mListener(address))
        return false;
    mReported = address;
    return true;
}

} // namespace platform

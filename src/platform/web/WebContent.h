#pragma once

#include <QUrl>

#include <functional>

class QWebEnginePage;
class QWebEngineProfile;
class QWidget;

namespace platform {

// One in-app web page with the native view that shows it, made by the web module (see
// WebModule). Only http and https pages load, in the main frame and in frames, the app's own
// HTML text aside; downloads, device permissions, protocol handlers, file-system access and full
// screen are refused; the page's console goes nowhere. The page has a profile of its own, off
// the record: cookies, cache and storage stay in memory and go with the content.
class WebContent
{
public:
    // False: the page does not go there (a move within the page cannot be held back).
    using AddressListener = std::function<bool(const QUrl& address)>;
    // True when the main frame finished loading, false when it could not load.
    using LoadListener = std::function<void(bool loaded)>;

    virtual ~WebContent() = default;

    // False, and nothing loads, for an address that is not a web address.
    virtual bool open(const QUrl& address) = 0;
    // The text on an empty base, so that it has no origin of its own to reach files from.
    virtual void showHtml(const QString& html) = 0;
    virtual QUrl url() const = 0;
    // Told every web address the main frame reaches, redirects and in-page moves included.
    virtual void setAddressListener(AddressListener listener) = 0;
    virtual void setLoadListener(LoadListener listener) = 0;
    virtual void setZoomFactor(qreal factor) = 0;

    // The native view, made at the first call as a hidden child of the parent, which owns it.
    virtual QWidget* createView(QWidget* parent) = 0;

    // The engine's own objects, for those who link the engine themselves.
    virtual QWebEnginePage* page() const = 0;
    virtual QWebEngineProfile* profile() const = 0;
};

} // namespace platform

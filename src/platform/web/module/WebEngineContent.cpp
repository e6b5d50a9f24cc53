#include "platform/web/module/WebEngineContent.h"

#include "platform/web/module/WebPage.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace platform {

namespace {

// A load that the page itself gave up for another (a new address, a refused redirect).
constexpr int ABORTED = -3;

} // namespace

WebEngineContent::WebEngineContent() : mProfile(new QWebEngineProfile), mPage(new WebPage(mProfile))
{
    // No download is ever accepted, so the engine cancels each one.
    QObject::connect(
        mPage, &QWebEnginePage::loadingChanged, mPage, [this](const QWebEngineLoadingInfo& info) {
            if (!mLoadListener)
                return;
            if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                mLoadListener(true);
            else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() != ABORTED)
                mLoadListener(false);
        });
}

WebEngineContent::~WebEngineContent()
{
    // The page must go before its profile.
    delete mView.data();
    delete mPage;
    delete mProfile;
}

bool WebEngineContent::open(const QUrl& address)
{
    return mPage->open(address);
}

void WebEngineContent::showHtml(const QString& html)
{
    mPage->showHtml(html);
}

QUrl WebEngineContent::url() const
{
    return mPage->url();
}

void WebEngineContent::setAddressListener(AddressListener listener)
{
    mPage->setAddressListener(std::move(listener));
}

void WebEngineContent::setZoomFactor(qreal factor)
{
    mPage->setZoomFactor(factor);
}

QWidget* WebEngineContent::createView(QWidget* parent)
{
    if (!mView) {
        mView = new QWebEngineView(parent);
        mView->setContextMenuPolicy(Qt::NoContextMenu);
        mView->setPage(mPage);
        mView->hide();
    }
    return mView;
}

QWebEnginePage* WebEngineContent::page() const
{
    return mPage;
}

} // namespace platform

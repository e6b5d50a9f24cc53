#include "platform/web/WebView.h"

#include "platform/engine/Stage.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace platform {

namespace {

// A load that the page itself gave up for another (a new address, a refused redirect).
constexpr int ABORTED = -3;

} // namespace

WebView::WebView() : mProfile(new QWebEngineProfile), mPage(new WebPage(mProfile))
{
    setFlag(ItemHasNoContents, false);
    // No download is ever accepted, so the engine cancels each one.
    connect(mPage, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            emit loaded();
        else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() != ABORTED)
            emit loadFailed();
    });
}

WebView::~WebView()
{
    release();
}

void WebView::dispose()
{
    release();
    DisplayObject::dispose();
}

void WebView::release()
{
    // The page must go before its profile.
    delete mView.data();
    delete mPage;
    mPage = nullptr;
    delete mProfile;
    mProfile = nullptr;
}

bool WebView::load(const QUrl& address)
{
    return mPage && mPage->open(address);
}

void WebView::loadHtml(const QString& html)
{
    if (mPage)
        mPage->showHtml(html);
}

QUrl WebView::url() const
{
    return mPage ? mPage->url() : QUrl();
}

void WebView::setAddressListener(WebPage::AddressListener listener)
{
    if (mPage)
        mPage->setAddressListener(std::move(listener));
}

void WebView::setLive(bool live)
{
    if (live == mLive)
        return;
    if (!live && mView && mView->isVisible())
        mSnapshot = mView->grab();
    mLive = live;
    place();
    update();
}

QPixmap WebView::grab() const
{
    return mView && mView->isVisible() ? mView->grab() : QPixmap();
}

QGraphicsView* WebView::stageWindow() const
{
    const Stage* owner = stage();
    if (!owner || !owner->graphicsScene())
        return nullptr;
    return owner->graphicsScene()->views().value(0);
}

void WebView::addedToStage()
{
    mWindow = stageWindow();
    if (!mWindow)
        return;
    mWindow->installEventFilter(this);
    ensureView();
    place();
}

void WebView::removedFromStage()
{
    if (mWindow)
        mWindow->removeEventFilter(this);
    if (mView)
        mView->hide();
}

void WebView::ensureView()
{
    if (mView || !mPage)
        return;
    auto* window = qobject_cast<QGraphicsView*>(mWindow.data());
    if (!window)
        return;
    mView = new QWebEngineView(window->viewport());
    mView->setContextMenuPolicy(Qt::NoContextMenu);
    mView->setPage(mPage);
    mView->hide();
}

void WebView::place()
{
    if (!mView)
        return;
    auto* window = qobject_cast<QGraphicsView*>(mWindow.data());
    if (!mLive || !isOnStage() || !window || width() <= 0) {
        mView->hide();
        return;
    }
    const QRectF box = mapRectToScene(QRectF(0, 0, width(), height()));
    const QRect area = window->viewportTransform().mapRect(box).toRect();
    mView->setGeometry(area);
    mPage->setZoomFactor(area.width() / width());
    mView->show();
    mView->raise();
}

void WebView::resized()
{
    place();
}

bool WebView::eventFilter(QObject* watched, QEvent* event)
{
    // The window fits the stage anew after its own resize handling.
    if (watched == mWindow && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &WebView::place, Qt::QueuedConnection);
    return DisplayObject::eventFilter(watched, event);
}

void WebView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box(0, 0, width(), height());
    painter->fillRect(box, Qt::white);
    if (!mSnapshot.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(box, mSnapshot, mSnapshot.rect());
    }
}

} // namespace platform

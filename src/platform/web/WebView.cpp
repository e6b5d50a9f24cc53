/*
 * Keeps a native web view aligned with a display object and paints a still picture in its place.
 * The content is made in the constructor, but the native view has to wait for a stage with a
 * window, whose viewport becomes its parent. From then on place() fits or hides it after resizing,
 * window changes and setLive(). Without content, loading does nothing and the getters return empty
 * values.
 */
#include "platform/web/WebView.h"

#include "platform/engine/Stage.h"
#include "platform/web/WebModule.h"
#include "platform/web/WebModuleLoader.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

namespace platform {

WebView::WebView()
{
    // Qt does not call paint() for an item with this flag set, and the white box and the picture
    // are drawn there.
    setFlag(ItemHasNoContents, false);
    if (WebModule* module = WebModuleLoader::module())
        mContent.reset(module->createContent());
    if (mContent)
        mContent->setLoadListener([this](bool loaded) {
            if (loaded)
                emit this->loaded();
            else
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

// Runs from dispose() and again from the destructor; resetting an empty pointer does nothing.
void WebView::release()
{
    mContent.reset();
}

bool WebView::load(const QUrl& address)
{
    return mContent && mContent->open(address);
}

void WebView::loadHtml(const QString& html)
{
    if (mContent)
        mContent->showHtml(html);
}

QUrl WebView::url() const
{
    return mContent ? mContent->url() : QUrl();
}

void WebView::setAddressListener(WebContent::AddressListener listener)
{
    if (mContent)
        mContent->setAddressListener(std::move(listener));
}

void WebView::setLive(bool live)
{
    if (live == mLive)
        return;
    // The picture has to be taken before place() hides the view. If the view is not showing, the
    // earlier picture stays.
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
    // value(0) gives null when no view shows the scene, where first() would need a non-empty list.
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
    if (mView || !mContent)
        return;
    if (auto* window = qobject_cast<QGraphicsView*>(mWindow.data()))
        mView = mContent->createView(window->viewport());
}

void WebView::place()
{
    if (!mView)
        return;
    auto* window = qobject_cast<QGraphicsView*>(mWindow.data());
    // The width test also protects the division for the zoom factor below.
    if (!mLive || !isOnStage() || !window || width() <= 0) {
        mView->hide();
        return;
    }
    const QRectF box = mapRectToScene(QRectF(0, 0, width(), height()));
    // The view is a child of the viewport, so the box goes from item to scene to viewport pixels.
    const QRect area = window->viewportTransform().mapRect(box).toRect();
    mView->setGeometry(area);
    // The zoom follows the window's scale: a box 400 wide that covers 600 pixels gives 1.5, so the
    // page still lays out 400 wide.
    mContent->setZoomFactor(area.width() / width());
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
    // Until a first picture exists the box is plain white. The picture has the window's pixel
    // size, so it is scaled to the box.
    if (!mSnapshot.isNull()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(box, mSnapshot, mSnapshot.rect());
    }
}

} // namespace platform

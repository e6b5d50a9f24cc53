#pragma once

#include "platform/engine/DisplayObject.h"
#include "platform/web/WebContent.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <memory>

class QGraphicsView;

namespace platform {

// A web page in the display. While the object is live, a native web engine view lies over its
// box, a child of the window that shows the stage (the engine cannot live in a proxy item); while
// it is not, the object shows a still picture of the page as it last looked, so that the page
// moves with a screen in a transition and gives way to pop-ups. The page's CSS pixel is a stage
// point. What a page may do is WebContent's; the first view loads the web module, and where it
// cannot be loaded the view stays white and loads nothing.
//
// Signals: loaded (the main frame finished loading), loadFailed (the main frame could not load).
class WebView : public DisplayObject
{
    Q_OBJECT
public:
    WebView();
    ~WebView() override;

    // False, and nothing loads, for an address that is not http or https.
    bool load(const QUrl& address);
    void loadHtml(const QString& html);
    QUrl url() const;
    // Told every web address the page reaches; see WebContent.
    void setAddressListener(WebContent::AddressListener listener);

    bool isLive() const { return mLive; }
    // Going still takes a picture of the page as it shows now.
    void setLive(bool live);
    // The page's area as the window shows it now, in the window's pixels; null while not live.
    QPixmap grab() const;
    const QPixmap& snapshot() const { return mSnapshot; }

    // Null where the web module could not be loaded.
    QWebEnginePage* page() const { return mContent ? mContent->page() : nullptr; }
    QWebEngineProfile* profile() const { return mContent ? mContent->profile() : nullptr; }
    // The native view; null until the object was first on a stage shown in a window.
    QWidget* nativeView() const { return mView; }

    void dispose() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void loaded();
    void loadFailed();

protected:
    bool hitsOwnArea() const override { return true; }
    void addedToStage() override;
    void removedFromStage() override;
    void resized() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGraphicsView* stageWindow() const;
    void ensureView();
    // Lays the native view over the box in the window and shows it, or hides it.
    void place();
    void release();

    std::unique_ptr<WebContent> mContent;
    // Owned by the content.
    QPointer<QWidget> mView;
    // The window is only reached through its QWidget base, which outlives the view's own part.
    QPointer<QWidget> mWindow;
    QPixmap mSnapshot;
    bool mLive = false;
};

} // namespace platform

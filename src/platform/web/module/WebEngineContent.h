#pragma once

#include "platform/web/WebContent.h"

#include <QPointer>

class QWebEngineView;

namespace platform {

class WebPage;

// A page on Qt WebEngine with a profile of its own, off the record, and its native view.
class WebEngineContent : public WebContent
{
public:
    WebEngineContent();
    ~WebEngineContent() override;

    bool open(const QUrl& address) override;
    void showHtml(const QString& html) override;
    QUrl url() const override;
    void setAddressListener(AddressListener listener) override;
    void setLoadListener(LoadListener listener) override { mLoadListener = std::move(listener); }
    void setZoomFactor(qreal factor) override;
    QWidget* createView(QWidget* parent) override;
    QWebEnginePage* page() const override;
    QWebEngineProfile* profile() const override { return mProfile; }

private:
    QWebEngineProfile* mProfile;
    WebPage* mPage;
    QPointer<QWebEngineView> mView;
    LoadListener mLoadListener;
};

} // namespace platform

#include "platform/web/WebView.h"

#include "support/OffscreenStage.h"
#include "support/Wait.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QStandardPaths>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <optional>

using namespace platform;

namespace {

constexpr int WAIT_MS = 30000;
const QColor GREEN(0, 0xaa, 0);

QHttpServerResponse redirect(const QByteArray& to)
{
    QHttpServerResponse response(QHttpServerResponder::StatusCode::Found);
    response.setHeader("Location", to);
    return response;
}

QHttpServerResponse html(const QByteArray& body)
{
    return QHttpServerResponse("text/html",
                               "<html><body style='margin:0;background:#00aa00'>" + body + "</body></html>");
}

// A view on an offscreen stage against a small site on the loopback host.
class WebViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        site.route("/start", [] { return redirect("/middle"); });
        site.route("/middle", [] { return redirect("/end#token=1"); });
        site.route("/end", [this] {
            ++ends;
            return html("end");
        });
        site.route("/plain", [] { return html("plain"); });
        site.route("/to-file", [] {
            return html("<script>location.href = 'file:///etc/passwd';"
                        "setTimeout(function () { location.href = '/end'; }, 50);</script>");
        });
        site.route("/cookie", [] {
            QHttpServerResponse response = html("cookie");
            response.setHeader("Set-Cookie", "session=bank-secret; Max-Age=86400; Path=/");
            return response;
        });
        site.route("/asks", [] {
            return html("<a id='file' href='/download' download>get</a><script>"
                        "Notification.requestPermission().then(function (answer) {"
                        "  document.title = 'answer: ' + answer; });"
                        "</script>");
        });
        site.route("/download", [] {
            QHttpServerResponse response("application/octet-stream", "data");
            response.setHeader("Content-Disposition", "attachment; filename=data.bin");
            return response;
        });
        port = site.listen(QHostAddress::LocalHost, 0);
        ASSERT_NE(port, 0);

        view = stage.add(new WebView);
        view->setPos(0, 50);
        view->setSize(360, 590);
        QObject::connect(view, &WebView::loaded, [this] { ++loads; });
        QObject::connect(view, &WebView::loadFailed, [this] { ++failures; });
    }

    QUrl address(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port) + path);
    }

    bool loadAndWait(const QUrl& url)
    {
        const int before = loads;
        return view->load(url) && testkit::waitUntil([&] { return loads > before; }, WAIT_MS);
    }

    // The page's answer, which it writes into its title after "answer: ".
    QString waitForAnswer()
    {
        const QString mark = QStringLiteral("answer: ");
        if (!testkit::waitUntil([&] { return view->page()->title().startsWith(mark); }, WAIT_MS))
            return QStringLiteral("no answer");
        return view->page()->title().mid(mark.size());
    }

    QHttpServer site;
    quint16 port = 0;
    int ends = 0;
    testkit::OffscreenStage stage;
    WebView* view = nullptr;
    int loads = 0;
    int failures = 0;
};

} // namespace

TEST_F(WebViewTest, LoadsWebAddressesOnly)
{
    QList<QUrl> told;
    view->setAddressListener([&](const QUrl& url) {
        told.append(url);
        return true;
    });
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(document.cookie)", "data:text/html,<b>hi</b>",
          "ftp://127.0.0.1/", "about:blank", "http:///path"})
        EXPECT_FALSE(view->load(QUrl(refused))) << refused;
    ASSERT_TRUE(loadAndWait(address("/end")));
    EXPECT_EQ(told, QList<QUrl>{address("/end")});
    EXPECT_EQ(view->url(), address("/end"));
}

TEST_F(WebViewTest, TellsEveryAddressARedirectPassesAndMayHoldThePageBack)
{
    QList<QUrl> told;
    QString refused;
    view->setAddressListener([&](const QUrl& url) {
        told.append(url);
        return url.path() != refused;
    });
    ASSERT_TRUE(loadAndWait(address("/start")));
    EXPECT_EQ(told, (QList<QUrl>{address("/start"), address("/middle"), address("/end#token=1")}))
        << "each address once, the fragment of a redirect kept";
    EXPECT_EQ(ends, 1);

    told.clear();
    refused = "/end";
    view->load(address("/start"));
    ASSERT_TRUE(testkit::waitUntil([&] { return told.size() == 3; }, WAIT_MS));
    ASSERT_TRUE(loadAndWait(address("/plain")));
    EXPECT_EQ(ends, 1) << "the page never asked for the address it was held back from";
    EXPECT_EQ(failures, 0) << "holding back is no load error";
}

TEST_F(WebViewTest, APageCannotGoToAFileAndAnHtmlTextCannotReadOne)
{
    QList<QUrl> shown;
    QObject::connect(view->page(), &QWebEnginePage::urlChanged, [&](const QUrl& url) { shown.append(url); });
    view->load(address("/to-file"));
    ASSERT_TRUE(testkit::waitUntil([&] { return ends == 1; }, WAIT_MS));
    for (const QUrl& url : shown)
        EXPECT_NE(url.scheme(), "file");

    view->loadHtml("<p>About us</p><iframe id='frame' src='file:///etc/passwd'></iframe><script>"
                   "fetch('file:///etc/passwd').then(function (r) { return r.text(); })"
                   "  .then(function (t) { document.title = 'answer: read ' + t.length; },"
                   "        function () { document.title = 'answer: refused'; });"
                   "</script>");
    EXPECT_EQ(waitForAnswer(), "refused");
    QVariant frame;
    view->page()->runJavaScript(
        "(function () { try { return document.getElementById('frame').contentDocument.body.innerText; }"
        " catch (e) { return 'blocked'; } })()",
        [&](const QVariant& result) { frame = result.isNull() ? QVariant("blocked") : result; });
    ASSERT_TRUE(testkit::waitUntil([&] { return frame.isValid(); }, WAIT_MS));
    EXPECT_FALSE(frame.toString().contains("root:")) << frame.toString().toStdString();
}

TEST_F(WebViewTest, KeepsItsCookiesInMemoryAndRefusesDownloadsAndPermissions)
{
    ASSERT_TRUE(view->profile()->isOffTheRecord());
    bool cookie = false;
    QObject::connect(view->profile()->cookieStore(), &QWebEngineCookieStore::cookieAdded,
                     [&](const QNetworkCookie& added) { cookie |= added.name() == "session"; });
    ASSERT_TRUE(loadAndWait(address("/cookie")));
    ASSERT_TRUE(testkit::waitUntil([&] { return cookie; }, WAIT_MS));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDirIterator files(data, {"Cookies*"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();

    std::optional<QPointer<QWebEngineDownloadRequest>> download;
    QObject::connect(view->profile(), &QWebEngineProfile::downloadRequested,
                     [&](QWebEngineDownloadRequest* asked) { download = asked; });
    ASSERT_TRUE(loadAndWait(address("/asks")));
    EXPECT_EQ(waitForAnswer(), "denied");
    view->page()->runJavaScript("document.getElementById('file').click()");
    ASSERT_TRUE(testkit::waitUntil([&] { return download && download->isNull(); }, WAIT_MS))
        << "the engine drops a download nobody took";
    EXPECT_FALSE(QFileInfo::exists(QDir(view->profile()->downloadPath()).filePath("data.bin")));
}

TEST_F(WebViewTest, ShowsThePageLiveOverItsBoxAndAStillPictureOtherwise)
{
    ASSERT_TRUE(loadAndWait(address("/end")));
    ASSERT_NE(view->nativeView(), nullptr);
    EXPECT_FALSE(view->nativeView()->isVisible()) << "not live yet";
    EXPECT_TRUE(view->grab().isNull());

    view->setLive(true);
    ASSERT_TRUE(view->nativeView()->isVisible());
    EXPECT_EQ(view->nativeView()->parentWidget(), stage.view().viewport());
    EXPECT_EQ(view->nativeView()->geometry(), QRect(0, 100, 720, 1180)) << "the box at two pixels a point";
    EXPECT_DOUBLE_EQ(view->page()->zoomFactor(), 2) << "a CSS pixel is a point";
    ASSERT_TRUE(testkit::waitUntil(
        [&] {
            const QImage shown = view->grab().toImage();
            return !shown.isNull() && shown.pixelColor(360, 590) == GREEN;
        },
        WAIT_MS));

    view->setLive(false);
    EXPECT_FALSE(view->nativeView()->isVisible());
    EXPECT_EQ(view->snapshot().size(), QSize(720, 1180));
    EXPECT_EQ(stage.pixel({180, 300}), GREEN) << "the still picture in the page's place";
    EXPECT_NE(stage.pixel({180, 20}), GREEN) << "nothing above the box";

    view->setLive(true);
    ASSERT_TRUE(view->nativeView()->isVisible());
    view->removeFromParent();
    EXPECT_FALSE(view->nativeView()->isVisible()) << "off the stage, off the window";
    view->dispose();
}

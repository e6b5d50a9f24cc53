/*
 * Runs a WebView on an offscreen stage against a local demo server and checks what it loads,
 * reports, stores and shows. The fixture puts its pages on the server, counts the view's load
 * signals and offers waits, since the web engine answers asynchronously. Pages report back through
 * their title, and the server's own records show which requests really reached it. The tests cover
 * refused addresses, redirects, access to files, cookies, downloads and permissions, and the
 * switch between live page and still picture.
 */
#include "platform/web/WebView.h"

#include "DemoServer.h"

#include "support/OffscreenStage.h"
#include "support/Wait.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>

using namespace platform;

namespace {

constexpr int WAIT_MS = 30000;
// The same colour as the background in page(), so a pixel away from the text shows whether the
// page was painted.
const QColor GREEN(0, 0xaa, 0);

QByteArray page(const QByteArray& body)
{
    return "<html><body style='margin:0;background:#00aa00'>" + body + "</body></html>";
}

// A view on an offscreen stage against the demo server: its social login, which redirects once
// with a token in the fragment, its bank form, which sets a cookie, and pages of the test's own.
class WebViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here ends the set-up and skips the test body. The server must listen
        // first, as the addresses of the tests are built from its own.
        ASSERT_NE(server.listen(0), 0);
        server.files().put("end.html", page("end"));
        // Tries a file address and 50 ms later moves on to end.html, so a request for end.html
        // tells that the attempt is over.
        server.files().put("to-file.html",
                           page("<script>location.href = 'file:///etc/passwd';"
                                "setTimeout(function () { location.href = 'end.html'; }, 50);</script>"));
        server.files().put("asks.html", page("<a id='file' href='data.bin'>get</a><script>"
                                             "Notification.requestPermission().then(function (answer) {"
                                             "  document.title = 'answer: ' + answer; });"
                                             "</script>"));
        server.files().put("data.bin", "data");

        view = stage.add(new WebView);
        view->setPos(0, 50);
        view->setSize(360, 590);
        // Counters rather than flags, so that a wait can ask for one more load than before.
        QObject::connect(view, &WebView::loaded, [this] { ++loads; });
        QObject::connect(view, &WebView::loadFailed, [this] { ++failures; });
    }

    QUrl file(const QString& name) const { return QUrl(server.fileUrl(name)); }
    QString socials() const { return server.baseUrl() + "/social/vk/oauth/"; }
    // The login that sends the page on to its blank page with the token.
    QUrl login() const
    {
        return QUrl(socials() +
                    "authorize?redirect_uri=" + QUrl::toPercentEncoding(socials() + "blank.html"));
    }
    // Counts requests the server received, not addresses the view announced, so it shows whether a
    // page was really fetched.
    int blankVisits()
    {
        const QList<QUrl>& visits = server.socialPages().visits();
        return int(std::count_if(visits.begin(), visits.end(),
                                 [](const QUrl& url) { return url.path().endsWith("/blank.html"); }));
    }

    bool loadAndWait(const QUrl& url)
    {
        // Taken before the load starts, so that earlier loads don't end the wait. A refused
        // address returns false at once, without waiting.
        const int before = loads;
        return view->load(url) && testkit::waitUntil([&] { return loads > before; }, WAIT_MS);
    }

    // The page's answer, which it writes into its title after "answer: ".
    QString waitForAnswer()
    {
        const QString mark = QStringLiteral("answer: ");
        // A page that never answers gives a text of its own, which then shows up in the failed
        // comparison.
        if (!testkit::waitUntil([&] { return view->page()->title().startsWith(mark); }, WAIT_MS))
            return QStringLiteral("no answer");
        return view->page()->title().mid(mark.size());
    }

    // Members go in reverse order, so the stage goes before the server its view loads from.
    demo::DemoServer server;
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
    ASSERT_TRUE(loadAndWait(file("end.html")));
    // The refused addresses are missing here: they were turned down before the listener heard of
    // them.
    EXPECT_EQ(told, QList<QUrl>{file("end.html")});
    EXPECT_EQ(view->url(), file("end.html"));
}

TEST_F(WebViewTest, TellsEveryAddressARedirectPassesAndMayHoldThePageBack)
{
    QList<QUrl> told;
    // The listener reads this by reference, so setting it later changes the answer of the listener
    // already in place.
    bool holdBack = false;
    view->setAddressListener([&](const QUrl& url) {
        told.append(url);
        return !(holdBack && url.path().endsWith("/blank.html"));
    });
    ASSERT_TRUE(loadAndWait(login()));
    ASSERT_EQ(told.size(), 2) << "each address once";
    EXPECT_EQ(told.first(), login());
    EXPECT_EQ(told.last().path(), "/social/vk/oauth/blank.html");
    // A browser doesn't send the fragment to a server, so the token can be seen just here, in the
    // address the view tells.
    EXPECT_TRUE(told.last().fragment().startsWith("access_token=")) << "with the redirect's fragment";
    EXPECT_EQ(blankVisits(), 1);

    told.clear();
    holdBack = true;
    // No wait for a load here, as the held-back page brings none; the second address told marks
    // the moment. Loading end.html afterwards gives a stray request time to show up in the count.
    view->load(login());
    ASSERT_TRUE(testkit::waitUntil([&] { return told.size() == 2; }, WAIT_MS));
    ASSERT_TRUE(loadAndWait(file("end.html")));
    EXPECT_EQ(blankVisits(), 1) << "the page never asked for the address it was held back from";
    EXPECT_EQ(failures, 0) << "holding back is no load error";
}

TEST_F(WebViewTest, APageCannotGoToAFileAndAnHtmlTextCannotReadOne)
{
    QList<QUrl> shown;
    // Collects each address the page takes on, so that even a short stay at a file would be
    // noticed.
    QObject::connect(view->page(), &QWebEnginePage::urlChanged, [&](const QUrl& url) { shown.append(url); });
    view->load(file("to-file.html"));
    ASSERT_TRUE(testkit::waitUntil([&] { return server.files().fetchCount("end.html") == 1; }, WAIT_MS));
    for (const QUrl& url : shown)
        EXPECT_NE(url.scheme(), "file");

    view->loadHtml("<p>About us</p><iframe id='frame' src='file:///etc/passwd'></iframe><script>"
                   "fetch('file:///etc/passwd').then(function (r) { return r.text(); })"
                   "  .then(function (t) { document.title = 'answer: read ' + t.length; },"
                   "        function () { document.title = 'answer: refused'; });"
                   "</script>");
    // The script writes a title whether the fetch works or not, so a successful read would show as
    // "read" with a length.
    EXPECT_EQ(waitForAnswer(), "refused");
    // Stays invalid until the script's callback runs, which ends the wait below. A null result is
    // turned into a text, since it would otherwise look like no answer.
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
    // Keeps true once the cookie was seen, whatever cookies follow. Waiting for it matters:
    // without a cookie, finding no cookie file would prove nothing.
    QObject::connect(view->profile()->cookieStore(), &QWebEngineCookieStore::cookieAdded,
                     [&](const QNetworkCookie& added) { cookie |= added.name() == "bank-session"; });
    ASSERT_TRUE(loadAndWait(QUrl(server.baseUrl() + "/pay/alfabank/1001")));
    ASSERT_TRUE(testkit::waitUntil([&] { return cookie; }, WAIT_MS));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDirIterator files(data, {"Cookies*"}, QDir::Files, QDirIterator::Subdirectories);
    // The streamed part runs just when the check fails, so next() is called only if there is a
    // file to name.
    EXPECT_FALSE(files.hasNext()) << files.next().toStdString();

    // Holds three states: empty before the engine asks, a live pointer while the request exists,
    // and a null pointer once the engine has deleted it. The wait needs the last one, so a click
    // that starts no download can't pass.
    std::optional<QPointer<QWebEngineDownloadRequest>> download;
    QObject::connect(view->profile(), &QWebEngineProfile::downloadRequested,
                     [&](QWebEngineDownloadRequest* asked) { download = asked; });
    ASSERT_TRUE(loadAndWait(file("asks.html")));
    EXPECT_EQ(waitForAnswer(), "denied");
    view->page()->runJavaScript("document.getElementById('file').click()");
    ASSERT_TRUE(testkit::waitUntil([&] { return download && download->isNull(); }, WAIT_MS))
        << "the engine drops a download nobody took";
    EXPECT_FALSE(QFileInfo::exists(QDir(view->profile()->downloadPath()).filePath("data.bin")));
    EXPECT_EQ(view->url(), file("asks.html"));
}

TEST_F(WebViewTest, ShowsThePageLiveOverItsBoxAndAStillPictureOtherwise)
{
    ASSERT_TRUE(loadAndWait(file("end.html")));
    ASSERT_NE(view->nativeView(), nullptr);
    EXPECT_FALSE(view->nativeView()->isVisible()) << "not live yet";
    EXPECT_TRUE(view->grab().isNull());

    view->setLive(true);
    ASSERT_TRUE(view->nativeView()->isVisible());
    EXPECT_EQ(view->nativeView()->parentWidget(), stage.view().viewport());
    // The box at (0, 50) of 360 x 590 points doubles to (0, 100) and 720 x 1180 pixels.
    EXPECT_EQ(view->nativeView()->geometry(), QRect(0, 100, 720, 1180)) << "the box at two pixels a point";
    EXPECT_DOUBLE_EQ(view->page()->zoomFactor(), 2) << "a CSS pixel is a point";
    // Painting comes some time after the load, so the picture is polled. (360, 590) is its centre,
    // clear of the text in the top left corner.
    ASSERT_TRUE(testkit::waitUntil(
        [&] {
            const QImage shown = view->grab().toImage();
            return !shown.isNull() && shown.pixelColor(360, 590) == GREEN;
        },
        WAIT_MS));

    view->setLive(false);
    EXPECT_FALSE(view->nativeView()->isVisible());
    EXPECT_EQ(view->snapshot().size(), QSize(720, 1180));
    // The box starts at y 50, so y 300 lies within it and y 20 above it.
    EXPECT_EQ(stage.pixel({180, 300}), GREEN) << "the still picture in the page's place";
    EXPECT_NE(stage.pixel({180, 20}), GREEN) << "nothing above the box";

    view->setLive(true);
    ASSERT_TRUE(view->nativeView()->isVisible());
    view->removeFromParent();
    EXPECT_FALSE(view->nativeView()->isVisible()) << "off the stage, off the window";
    // Comes last, because the native view is still asked about after the removal.
    view->dispose();
}

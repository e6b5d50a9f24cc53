/*
 * Runs scripts in a web page and turns their asynchronous answers into values a test can wait for.
 * The two element calls repeat a script through runInPage until it gives true, with one deadline
 * shared by all attempts.
 */
#include "WebPages.h"

#include "Wait.h"
#include "platform/web/WebView.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QWebEnginePage>

#include <memory>

namespace testkit {

std::optional<QVariant> runInPage(platform::WebView* view, const QString& script, int milliseconds)
{
    // The answer may come after the wait gave up, so it lands in a place of its own.
    auto answer = std::make_shared<std::optional<QVariant>>();
    if (!view->page())
        return std::nullopt;
    view->page()->runJavaScript(script, [answer](const QVariant& result) { *answer = result; });
    waitUntil([&] { return answer->has_value(); }, milliseconds);
    return *answer;
}

namespace {

// Runs the script until it gives true.
bool repeatUntilTrue(platform::WebView* view, const QString& script, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // Each attempt runs the event loop, where the view may be destroyed; the pointer then becomes
    // null and the loop ends.
    QPointer<platform::WebView> alive(view);
    while (alive && !deadline.hasExpired()) {
        const std::optional<QVariant> result = runInPage(view, script, int(deadline.remainingTime()));
        if (result && result->toBool())
            return true;
        // This condition never holds, so the call is a pause of about 50 ms that keeps events
        // flowing between attempts.
        waitUntil([] { return false; }, 50);
    }
    return false;
}

} // namespace

bool waitForElement(platform::WebView* view, const QString& id, int milliseconds)
{
    return repeatUntilTrue(view, QStringLiteral("document.getElementById('%1') != null").arg(id),
                           milliseconds);
}

bool clickInPage(platform::WebView* view, const QString& id, int milliseconds)
{
    // While the element is missing the script gives false and clicks nothing; the first true ends
    // the repetition.
    return repeatUntilTrue(view,
                           QStringLiteral("(function () { var element = document.getElementById('%1');"
                                          " if (!element) return false; element.click(); return true; })()")
                               .arg(id),
                           milliseconds);
}

} // namespace testkit

#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace platform {
class WebView;
}

namespace testkit {

constexpr int WEB_WAIT_MS = 30000;

// Runs the script in the view's page and waits for its result; none when the time is up.
std::optional<QVariant> runInPage(platform::WebView* view, const QString& script,
                                  int milliseconds = WEB_WAIT_MS);

// Waits until the page shows an element of that id.
bool waitForElement(platform::WebView* view, const QString& id, int milliseconds = WEB_WAIT_MS);

// Clicks the page's element of that id as soon as the page shows it, as a guest's tap would.
bool clickInPage(platform::WebView* view, const QString& id, int milliseconds = WEB_WAIT_MS);

} // namespace testkit

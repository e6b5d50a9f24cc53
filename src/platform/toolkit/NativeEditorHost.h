#pragma once

#include "platform/toolkit/TextFormat.h"

#include <QObject>

#include <functional>
#include <optional>

class QGraphicsItem;
class QGraphicsProxyWidget;
class QWidget;

namespace platform {

// Puts a native Qt editor into the display tree: the widget, frameless and transparent, in a
// proxy item under a parent item, and reports its focus changes. Text is in points, since
// the proxy lies in the stage's coordinates.
class NativeEditorHost : public QObject
{
    Q_OBJECT
public:
    NativeEditorHost(QWidget* editor, QGraphicsItem* parent, std::function<void(bool)> focusChanged);

    QWidget* editor() const { return mEditor; }
    QGraphicsProxyWidget* proxy() const { return mProxy; }

    void setGeometry(const QRectF& rect);
    void applyFormat(const TextFormat& format, const std::optional<QRgb>& disabledColor);
    bool hasFocus() const;
    void setFocus();
    // Takes the focus away from the editor, and the scene's focus with it.
    void clearFocus();
    void setInteractive(bool interactive);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mEditor;
    QGraphicsProxyWidget* mProxy;
    std::function<void(bool)> mFocusChanged;
};

} // namespace platform

#pragma once

#include "platform/toolkit/TextField.h"

#include <functional>

namespace platform {

class NativeTextAreaEditor;
class SimpleScrollBar;

// A multi-line text field over the platform's native editor, filling its content box and
// scrolling its text; a scroll bar from the scroll bar factory shows where, when given one.
class TextArea : public TextField
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    TextArea();

    void setVerticalScrollBarFactory(std::function<SimpleScrollBar*()> factory);
    SimpleScrollBar* verticalScrollBar() const;
    NativeTextAreaEditor* textAreaEditor() const;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    NativeEditor* createEditor() override;
    void layoutEditor(const QRectF& content) override;
    QSizeF measure(const QSizeF& skinSize) override;

private:
    void refreshScrollBar();

    std::function<SimpleScrollBar*()> mScrollBarFactory;
    QPointer<SimpleScrollBar> mScrollBar;
};

} // namespace platform

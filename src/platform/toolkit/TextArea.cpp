/*
 * Fills the content box with a multi-line editor and mirrors the editor's own scroll bar in a
 * toolkit one. The inherited draw() calls createEditor() once and layoutEditor() on each pass,
 * where the bar is made from its factory if there is none yet. From then on values flow one way,
 * from the editor's bar to the toolkit's, through refreshScrollBar().
 */
#include "platform/toolkit/TextArea.h"

#include "platform/toolkit/NativeTextAreaEditor.h"
#include "platform/toolkit/SimpleScrollBar.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace platform {

StyleProviderSlot& TextArea::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

TextArea::TextArea() = default;

void TextArea::setVerticalScrollBarFactory(std::function<SimpleScrollBar*()> factory)
{
    mScrollBarFactory = std::move(factory);
    if (mScrollBar)
        removeRawChild(mScrollBar, true);
    invalidate(Invalidation::Styles);
}

SimpleScrollBar* TextArea::verticalScrollBar() const
{
    return mScrollBar;
}

NativeTextAreaEditor* TextArea::textAreaEditor() const
{
    return static_cast<NativeTextAreaEditor*>(editor());
}

NativeEditor* TextArea::createEditor()
{
    auto* editor = new NativeTextAreaEditor;
    QScrollBar* bar = editor->verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &TextArea::refreshScrollBar);
    connect(bar, &QScrollBar::valueChanged, this, &TextArea::refreshScrollBar);
    return editor;
}

QSizeF TextArea::measure(const QSizeF& skinSize)
{
    return skinSize;
}

void TextArea::layoutEditor(const QRectF& content)
{
    NativeEditor* editor = this->editor();
    editor->setSize(content.width(), content.height());
    editor->setPos(content.topLeft());
    editor->validate();
    if (!mScrollBar && mScrollBarFactory) {
        mScrollBar = mScrollBarFactory();
        addRawChildAt(mScrollBar, numRawChildren());
    }
    if (mScrollBar) {
        mScrollBar->setPos(0, content.top());
        mScrollBar->setSize(width() - 1, content.height());
    }
    // Copies the values even if no signal came: a bar made just now has missed the earlier ones.
    refreshScrollBar();
}

void TextArea::refreshScrollBar()
{
    if (!mScrollBar || !editor())
        return;
    const QScrollBar* bar = textAreaEditor()->verticalScrollBar();
    // The toolkit bar counts from 0, so the minimum is taken off: 10 to 110 at 30 becomes a range
    // of 100 and a value of 20.
    mScrollBar->setRange(bar->maximum() - bar->minimum(), bar->pageStep());
    mScrollBar->setValue(bar->value() - bar->minimum());
}

} // namespace platform

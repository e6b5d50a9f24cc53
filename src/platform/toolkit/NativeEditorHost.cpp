/*
 * Embeds a QWidget editor in a graphics scene through a QGraphicsProxyWidget and keeps the two in
 * step for geometry, focus and interactivity. The constructor strips the widget's background and
 * spacing, hands it to the proxy and then watches its events, so that focus changes reach the
 * callback given by the owner. Focus exists twice, on the proxy within the scene and on the widget
 * itself, which is why setFocus() and clearFocus() act on both.
 */
#include "platform/toolkit/NativeEditorHost.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QWidget>

namespace platform {

NativeEditorHost::NativeEditorHost(QWidget* editor, QGraphicsItem* parent,
                                   std::function<void(bool)> focusChanged)
    : mEditor(editor), mProxy(new QGraphicsProxyWidget(parent)), mFocusChanged(std::move(focusChanged))
{
    editor->setAttribute(Qt::WA_TranslucentBackground);
    editor->setAutoFillBackground(false);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->setStyleSheet(
        QStringLiteral("background: transparent; border: none; padding: 0px; margin: 0px;"));
    mProxy->setWidget(editor);
    editor->installEventFilter(this);
}

void NativeEditorHost::setGeometry(const QRectF& rect)
{
    // A graphics widget does not shrink below its minimum size, so without this reset a small rect
    // could be enlarged to the editor's own minimum.
    mProxy->setMinimumSize(0, 0);
    mProxy->setGeometry(rect);
}

void NativeEditorHost::applyFormat(const TextFormat& format, const std::optional<QRgb>& disabledColor)
{
    mEditor->setFont(format.font());
    QPalette palette = mEditor->palette();
    const QColor text = QColor::fromRgb(format.color);
    palette.setColor(QPalette::Active, QPalette::Text, text);
    palette.setColor(QPalette::Inactive, QPalette::Text, text);
    // With no disabled colour given, disabled text keeps the normal colour.
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     QColor::fromRgb(disabledColor.value_or(format.color)));
    palette.setColor(QPalette::Base, Qt::transparent);
    mEditor->setPalette(palette);
}

bool NativeEditorHost::hasFocus() const
{
    return mEditor->hasFocus();
}

void NativeEditorHost::setFocus()
{
    mProxy->setFocus(Qt::OtherFocusReason);
    mEditor->setFocus(Qt::OtherFocusReason);
}

void NativeEditorHost::clearFocus()
{
    // The proxy first: the editor's focus-out then finds neither with the focus.
    mProxy->clearFocus();
    mEditor->clearFocus();
    if (QGraphicsScene* scene = mProxy->scene(); scene && scene->focusItem() == mProxy)
        scene->setFocusItem(nullptr);
}

void NativeEditorHost::setInteractive(bool interactive)
{
    // The policy only governs how focus is gained; an editor that already has it would keep it,
    // hence the clearFocus() below.
    mEditor->setFocusPolicy(interactive ? Qt::StrongFocus : Qt::NoFocus);
    mProxy->setAcceptedMouseButtons(interactive ? Qt::AllButtons : Qt::NoButton);
    if (!interactive)
        clearFocus();
}

bool NativeEditorHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mEditor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        mFocusChanged(event->type() == QEvent::FocusIn);
    // The event is only observed: the base class returns false, so the editor still handles its
    // focus change itself.
    return QObject::eventFilter(watched, event);
}

} // namespace platform

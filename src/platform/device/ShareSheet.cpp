#include "platform/device/ShareSheet.h"

#include "platform/device/DeviceProfile.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {

// The phone's sheet on a desktop: the text, a Copy button and Close.
void showStandIn(const QString& text)
{
    // Widgets need a widget application; a bare GUI run has no sheet.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Has no parent to own it and deletes itself on closing. It is shown without blocking, so the
    // call returns while the dialog is open.
    auto* dialog = new QDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Share"));
    auto* layout = new QVBoxLayout(dialog);
    auto* view = new QPlainTextEdit(text, dialog);
    view->setReadOnly(true);
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QPushButton* copy = buttons->addButton(QStringLiteral("Copy"), QDialogButtonBox::ActionRole);
    // The text is captured by value because the dialog outlives this call.
    QObject::connect(copy, &QPushButton::clicked, dialog,
                     [text] { QGuiApplication::clipboard()->setText(text); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    dialog->show();
}

// Returned by reference so that setSink and reset can replace it in place.
ShareSheet::Sink& sink()
{
    static ShareSheet::Sink current = &showStandIn;
    return current;
}

} // namespace

void ShareSheet::share(const QString& text)
{
    // An empty sink means the text is dropped; calling it would throw.
    if (DeviceProfile::isPhone() && sink())
        sink()(text);
}

void ShareSheet::setSink(Sink next)
{
    sink() = std::move(next);
}

void ShareSheet::reset()
{
    sink() = &showStandIn;
}

} // namespace platform

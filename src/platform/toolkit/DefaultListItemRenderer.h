#pragma once

#include "platform/toolkit/ListItemRendererOf.h"
#include "platform/toolkit/ToggleButton.h"

#include <functional>

namespace platform {

// A list row shown as a toggle button: its label is the item's "label" field (or the label
// function's text, or the item itself when it is text), its icon the item's "icon" field (a
// Texture). The list selects it; a tap does not toggle it by itself. A row that is not
// enabled (spinner rows) shows its disabled look.
class DefaultListItemRenderer : public ListItemRendererOf<ToggleButton>
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    DefaultListItemRenderer();

    void setLabelField(const QString& field) { mLabelField = field; }
    void setLabelFunction(std::function<QString(const QVariant&)> function)
    {
        mLabelFunction = std::move(function);
    }

    bool isSelected() const override { return ToggleButton::isSelected(); }
    void setSelected(bool selected) override { ToggleButton::setSelected(selected); }
    void setItemEnabled(bool enabled) override { setEnabled(enabled); }

    QString itemToLabel(const QVariant& item) const;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;

private:
    QString mLabelField = QStringLiteral("label");
    std::function<QString(const QVariant&)> mLabelFunction;
};

} // namespace platform

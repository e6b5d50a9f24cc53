#pragma once

#include "platform/toolkit/LayoutGroup.h"

#include <QJsonObject>

namespace platform {
class Label;
}

namespace app {

// One option line under a receipt row: "renderer_check_items_modifier" with the option's
// name and amount at the left, the money it adds (unit x amount x the product's amount) at
// the right. The entry carries "productAmount", set by its row.
class CheckItemsModifierRenderer : public platform::LayoutGroup
{
    Q_OBJECT
public:
    explicit CheckItemsModifierRenderer(const QJsonObject& option);

    platform::Label* nameLabel() const { return mName; }
    platform::Label* priceLabel() const { return mPrice; }

    // The money an option adds: dPrice, else price, times its whole amount and the
    // product's whole amount (1 when missing or 0).
    static double sumOf(const QJsonObject& option);

protected:
    void draw() override;

private:
    platform::Label* mName;
    platform::Label* mPrice;
};

} // namespace app

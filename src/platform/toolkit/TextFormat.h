#pragma once

#include "platform/toolkit/Alignment.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace platform {

// How a text looks: family, size in pixels (of the stage: points), colour, weight and its
// alignment inside its box; never italic, underlined or struck out. A value: a control that
// changes a shared format changes its copy.
struct TextFormat
{
    QString family = QStringLiteral("Roboto");
    int size = 14;
    QRgb color = 0x000000;
    bool bold = false;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;

    QFont font() const;
    Qt::Alignment alignment() const;
    bool operator==(const TextFormat&) const = default;
};

} // namespace platform

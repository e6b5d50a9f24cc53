#pragma once

#include "platform/engine/DisplayObject.h"
#include "platform/engine/Texture.h"

#include <QColor>

namespace testkit {

// A texture of one colour, 4 x 4 pixels at two pixels per point unless told otherwise.
platform::Texture solidTexture(const QColor& color = Qt::white, const QSize& pixels = QSize(4, 4),
                               qreal scale = 2);
// A plain display object of the size, for layouts and skins.
platform::DisplayObject* box(qreal width, qreal height);

} // namespace testkit

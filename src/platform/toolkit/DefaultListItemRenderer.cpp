/*
 * Turns a list item into the label and icon of a toggle button. This happens in draw() whenever
 * the data is invalid, before the button's own drawing.
 */
#include "platform/toolkit/DefaultListItemRenderer.h"

#include "platform/engine/Image.h"

namespace platform {

StyleProviderSlot& DefaultListItemRenderer::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

DefaultListItemRenderer::DefaultListItemRenderer()
{
    setToggle(false);
    setHorizontalAlign(HorizontalAlign::Left);
}

QString DefaultListItemRenderer::itemToLabel(const QVariant& item) const
{
    if (mLabelFunction)
        return mLabelFunction(item);
    if (item.typeId() == QMetaType::QString)
        return item.toString();
    return item.toMap().value(mLabelField).toString();
}

void DefaultListItemRenderer::draw()
{
    if (isInvalid(Invalidation::Data)) {
        setLabel(itemToLabel(data()));
        // An item that is plain text gives an empty map here, and so no icon.
        const QVariant icon = data().toMap().value(QStringLiteral("icon"));
        const Texture texture = icon.canConvert<Texture>() ? icon.value<Texture>() : Texture();
        // An image already in place is kept and only gets the new texture, which spares a new
        // object each time the data changes.
        auto* image = qobject_cast<Image*>(defaultIcon());
        if (texture.isNull())
            setDefaultIcon(nullptr);
        else if (image)
            image->setTexture(texture);
        else
            setDefaultIcon(new Image(texture));
    }
    ToggleButton::draw();
}

} // namespace platform

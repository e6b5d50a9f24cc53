#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/TextFormat.h"

#include "platform/engine/PixelPicture.h"

namespace platform {

// Plain text in a text format; never read as markup, since server texts reach labels.
// The label measures itself around its text (within its maximum width when it wraps, and at
// least its minimum height) and places the text in its box by the format's alignments.
// The text is drawn once into a picture at the stage's resolution and that picture is shown,
// until text, format, size or resolution change: drawing glyphs on every frame is slow.
class Label : public Control
{
    Q_OBJECT
public:
    static StyleProviderSlot& globalStyleProvider();

    explicit Label(const QString& text = QString());

    const QString& text() const { return mText; }
    void setText(const QString& text);
    const TextFormat& textFormat() const { return mFormat; }
    void setTextFormat(const TextFormat& format);
    bool wordWrap() const { return mWordWrap; }
    void setWordWrap(bool wrap);

    DisplayObject* backgroundSkin() const { return mBackgroundSkin; }
    // Drawn behind the label's own text.
    void setBackgroundSkin(DisplayObject* skin);

    // Where the text is drawn, in the label's points.
    const QRectF& textRect() const { return mTextRect; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;
    bool hitsOwnArea() const override { return true; }
    void scaleFactorChanged() override;

private:
    int textFlags() const;
    void layoutText();
    void renderPicture(qreal scale);

    QString mText;
    TextFormat mFormat;
    bool mWordWrap = false;
    QPointer<DisplayObject> mBackgroundSkin;
    // The text's own size, shaped for the wrap width; invalid until shaped.
    QSizeF mTextSize;
    qreal mWrapWidth = 0;
    QRectF mTextRect;
    PixelPicture mPicture;
};

} // namespace platform

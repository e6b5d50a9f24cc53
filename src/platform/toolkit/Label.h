#pragma once

#include "platform/toolkit/Control.h"
#include "platform/toolkit/TextFormat.h"

#include "platform/engine/PixelPicture.h"

namespace platform {

// Plain text in a text format; never read as markup, since server texts reach labels.
// The label measures itself around its text (within its maximum width when it wraps or elides,
// and at least its minimum height) and places the text in its box by the format's alignments.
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
    Qt::TextElideMode elideMode() const { return mElideMode; }
    // A line that does not wrap and is wider than the label may be gets an ellipsis where the
    // mode says, rather than being cut at the edge, through a glyph.
    void setElideMode(Qt::TextElideMode mode);
    // The text as drawn: elided where it had to be.
    const QString& shownText() const { return mShownText; }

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
    Qt::TextElideMode mElideMode = Qt::ElideNone;
    QString mShownText;
    QPointer<DisplayObject> mBackgroundSkin;
    // The shown text's own size, shaped for the line width; invalid until shaped.
    QSizeF mTextSize;
    qreal mLineWidth = 0;
    QRectF mTextRect;
    PixelPicture mPicture;
};

} // namespace platform

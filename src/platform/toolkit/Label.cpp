/*
 * Turns a text and its format into a measured box and a cached picture. The setters only store a
 * changed value and invalidate; draw() then shapes the text where needed, saves the label's
 * measurements and places the text in the content box. paint() shows the picture and makes it
 * again first when it does not fit the stage's scale. The steps share mTextSize, which is made
 * invalid to ask for new shaping, and mPicture.scale, which is set to 0 to ask for a new picture.
 */
#include "platform/toolkit/Label.h"

#include "platform/engine/Stage.h"

#include <QFontMetricsF>
#include <QPainter>

namespace platform {

namespace {
// Room around the text's box for glyphs that reach past it.
constexpr qreal OVERHANG = 1;
// Used as the width of a line without a limit, and as the height of the measuring box so that
// wrapped text can grow downwards.
constexpr qreal UNBOUNDED = 1e6;
} // namespace

StyleProviderSlot& Label::globalStyleProvider()
{
    static StyleProviderSlot slot;
    return slot;
}

Label::Label(const QString& text) : mText(text)
{
    // Qt skips paint() for items with this flag, and the label paints its own text.
    setFlag(ItemHasNoContents, false);
}

void Label::setBackgroundSkin(DisplayObject* skin)
{
    replaceSkin(mBackgroundSkin, skin);
    // A child is drawn over its parent's own painting, and the text is the label's own.
    if (skin)
        skin->setFlag(ItemStacksBehindParent);
}

void Label::setText(const QString& text)
{
    // QString treats null and empty as equal, so the null state is compared as well: going from a
    // null text to "" still counts as a change.
    if (text == mText && text.isNull() == mText.isNull())
        return;
    mText = text;
    invalidate(Invalidation::Data);
}

void Label::setTextFormat(const TextFormat& format)
{
    if (format == mFormat)
        return;
    mFormat = format;
    invalidate(Invalidation::Styles);
}

void Label::setWordWrap(bool wrap)
{
    if (wrap == mWordWrap)
        return;
    mWordWrap = wrap;
    invalidate(Invalidation::Styles);
}

void Label::setElideMode(Qt::TextElideMode mode)
{
    if (mode == mElideMode)
        return;
    mElideMode = mode;
    invalidate(Invalidation::Styles);
}

int Label::textFlags() const
{
    // Measuring and drawing both take their flags from here, so that the text wraps in the same
    // way in both.
    return int(mFormat.alignment()) | (mWordWrap ? Qt::TextWordWrap : 0);
}

void Label::draw()
{
    // A default QSizeF is invalid, which makes layoutText() shape again. After a change of size
    // alone the old shaping stays unless the line width differs.
    if (isInvalid(Invalidation::Data | Invalidation::Styles))
        mTextSize = QSizeF();
    if (isInvalid(Invalidation::Data | Invalidation::Styles | Invalidation::Size))
        layoutText();
    if (mBackgroundSkin)
        mBackgroundSkin->setSize(width(), height());
}

void Label::layoutText()
{
    const qreal sidePaddings = paddings().left() + paddings().right();
    const qreal upDownPaddings = paddings().top() + paddings().bottom();
    const qreal widthLimit = std::isnan(explicitWidth()) ? maxWidth() : explicitWidth();
    const bool elides = !mWordWrap && mElideMode != Qt::ElideNone;
    // With a limit of 100 and side paddings of 10 each the line is 80 wide. Paddings wider than
    // the limit leave a line of 1, never zero or less.
    const qreal lineWidth = (mWordWrap || elides) && std::isfinite(widthLimit)
                                ? std::max<qreal>(1, widthLimit - sidePaddings)
                                : UNBOUNDED;
    // Shaping text is the dear part; a new box alone only moves the text.
    if (!mTextSize.isValid() || lineWidth != mLineWidth) {
        mLineWidth = lineWidth;
        mPicture.scale = 0;
        const QFontMetricsF metrics(mFormat.font());
        mShownText =
            elides && lineWidth < UNBOUNDED ? metrics.elidedText(mText, mElideMode, lineWidth) : mText;
        // An empty text keeps this size: no width, but the height of one line.
        mTextSize = QSizeF(0, metrics.height());
        if (!mShownText.isEmpty())
            mTextSize = metrics
                            .boundingRect(QRectF(0, 0, lineWidth, UNBOUNDED),
                                          textFlags() & ~Qt::AlignVertical_Mask, mShownText)
                            .size();
    }
    // Rounded up so that the box is not a fraction too narrow for its text: a text 40.2 wide with
    // side paddings of 5 each asks for 51.
    saveMeasurements(std::ceil(mTextSize.width()) + sidePaddings,
                     std::ceil(mTextSize.height()) + upDownPaddings);

    const QRectF box = contentBox();
    mTextRect = QRectF(QPointF(aligned(box.left(), box.width(), mTextSize.width(), mFormat.align),
                               aligned(box.top(), box.height(), mTextSize.height(), mFormat.verticalAlign)),
                       mTextSize);
    // The picture is painted for the area around mTextRect, so it is made again even when only the
    // place of the text changed.
    mPicture.scale = 0;
    update();
}

void Label::scaleFactorChanged()
{
    Control::scaleFactorChanged();
    mPicture.scale = 0;
    update();
}

void Label::renderPicture(qreal scale)
{
    // The picture starts one overhang above and left of the text, so drawing at (OVERHANG,
    // OVERHANG) inside it lands on the corner of mTextRect.
    const QRectF area = mTextRect.adjusted(-OVERHANG, -OVERHANG, OVERHANG, OVERHANG);
    mPicture = PixelPicture::paint(area, scale, [this](QPainter& painter) {
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(mFormat.font());
        painter.setPen(QColor::fromRgb(mFormat.color));
        painter.drawText(QRectF(QPointF(OVERHANG, OVERHANG), mTextSize), textFlags(), mShownText);
    });
}

void Label::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (mShownText.isEmpty() || !isInitialized())
        return;
    const qreal scale = stage() ? stage()->scaleFactor() : 1;
    if (!mPicture.isValidFor(scale))
        renderPicture(scale);
    const QRectF box(QPointF(), size());
    if (box.contains(mTextRect)) {
        mPicture.draw(painter);
        return;
    }
    // Text that does not fit (no wrapping, or a fixed height) is cut at the label's edges.
    painter->save();
    // Intersecting keeps a clip that the painter already has, rather than replacing it.
    painter->setClipRect(box, Qt::IntersectClip);
    mPicture.draw(painter);
    painter->restore();
}

} // namespace platform

#pragma once

#include "platform/toolkit/Alignment.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/ControlState.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/TextFormat.h"

#include <QPointer>

#include <limits>
#include <optional>

namespace platform {

class TouchEvent;

// A control with a skin, an optional label and an optional icon that sends TRIGGERED on a
// tap (a touch that begins on it and ends over it without becoming a drag). Its state (up,
// down, hover, disabled) goes to every skin and icon of its own that follows states
// (StateSkin). The label and the icon sit next to each other or one above the other, a gap
// apart; with GAP_WIDEST they are pushed to the edges, never closer than the minimum gap.
class Button : public Control
{
    Q_OBJECT
public:
    enum class IconPosition
    {
        Left,
        Right,
        Top,
        Bottom
    };
    static constexpr qreal GAP_WIDEST = std::numeric_limits<qreal>::infinity();

    static StyleProviderSlot& globalStyleProvider();

    explicit Button(const QString& label = QString());

    const QString& label() const { return mLabel; }
    void setLabel(const QString& label);

    // The label's format; the toolkit's default (ToolkitDefaults) when none was given.
    const TextFormat& textFormat() const;
    void setTextFormat(const TextFormat& format);
    // The format while disabled; the plain one when none was given.
    void setDisabledTextFormat(const std::optional<TextFormat>& format);
    void setWordWrap(bool wrap);
    // False: an icon-only button without any label.
    bool hasLabelTextRenderer() const { return mHasLabelTextRenderer; }
    void setHasLabelTextRenderer(bool has);

    // Skin and icon belong to the button; a replaced one is disposed.
    DisplayObject* defaultSkin() const { return mSkin; }
    void setDefaultSkin(DisplayObject* skin);
    DisplayObject* defaultIcon() const { return mIcon; }
    virtual void setDefaultIcon(DisplayObject* icon);

    IconPosition iconPosition() const { return mIconPosition; }
    void setIconPosition(IconPosition position);
    qreal gap() const { return mGap; }
    void setGap(qreal gap);
    qreal minGap() const { return mMinGap; }
    void setMinGap(qreal gap);
    HorizontalAlign horizontalAlign() const { return mHorizontalAlign; }
    void setHorizontalAlign(HorizontalAlign align);
    VerticalAlign verticalAlign() const { return mVerticalAlign; }
    void setVerticalAlign(VerticalAlign align);
    // Moves of the label and the icon from where the layout puts them.
    void setLabelOffset(qreal x, qreal y);
    void setIconOffset(qreal x, qreal y);

    // The factor every icon of the button is shown at, and the tint of icons that are
    // pictures (Image).
    // Unset: icons keep the scale they were given.
    const std::optional<qreal>& iconScale() const { return mIconScale; }
    void setIconScale(const std::optional<qreal>& scale);
    const std::optional<QRgb>& iconTint() const { return mIconTint; }
    void setIconTint(const std::optional<QRgb>& tint);

    ControlState currentState() const;
    // The label inside, once there is one.
    Label* labelRenderer() const { return mLabelRenderer; }

protected:
    StyleProviderSlot& styleProviderSlot() const override { return globalStyleProvider(); }
    void draw() override;
    bool hitsOwnArea() const override { return true; }
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

    // A tap: sends TRIGGERED.
    virtual void trigger();
    virtual bool showsSelected() const { return false; }
    // The icon to show now; the others are hidden.
    virtual DisplayObject* currentIcon() const { return mIcon; }
    virtual const TextFormat& currentTextFormat() const;
    // Icons that the button owns besides the default one.
    virtual QList<DisplayObject*> otherIcons() const { return {}; }
    // Puts an icon into its slot as a child of the button.
    void replaceIcon(QPointer<DisplayObject>& slot, DisplayObject* icon);

private:
    enum class TouchState
    {
        Up,
        Down,
        Hover
    };

    void touchHandler(TouchEvent& event);
    void setTouchState(TouchState state);
    void applyState();
    void refreshLabel();
    void refreshIcons();
    QSizeF iconSize(DisplayObject* icon) const;
    void layoutContent(const QSizeF& labelSize, const QSizeF& iconSize);

    QString mLabel;
    std::optional<TextFormat> mTextFormat;
    std::optional<TextFormat> mDisabledTextFormat;
    bool mWordWrap = false;
    bool mHasLabelTextRenderer = true;
    QPointer<Label> mLabelRenderer;
    QPointer<DisplayObject> mSkin;
    QSizeF mSkinSize{0, 0};
    QSizeF mSkinMinSize{0, 0};
    QPointer<DisplayObject> mIcon;
    IconPosition mIconPosition = IconPosition::Left;
    qreal mGap = 0;
    qreal mMinGap = 0;
    HorizontalAlign mHorizontalAlign = HorizontalAlign::Center;
    VerticalAlign mVerticalAlign = VerticalAlign::Middle;
    QPointF mLabelOffset;
    QPointF mIconOffset;
    std::optional<qreal> mIconScale;
    std::optional<QRgb> mIconTint;
    TouchState mTouchState = TouchState::Up;
    int mTouchId = -1;
};

} // namespace platform

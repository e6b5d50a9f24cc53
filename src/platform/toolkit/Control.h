#pragma once

#include "platform/engine/DisplayObject.h"
#include "platform/toolkit/StyleProvider.h"

#include <QMarginsF>
#include <QPointer>
#include <QStringList>

#include <limits>

namespace platform {

// The base of every toolkit control.
//
// Lifecycle: setters only store their value and mark a part of the control invalid. The first
// time the control is added to the stage, initialize() runs (once, synchronously), then its
// style provider gives it its look. Before the next frame is painted, the control validates:
// draw() brings every invalid part up to date, and the first validation ends with
// CREATION_COMPLETE. A size change sends RESIZE.
//
// Size: an explicit width or height (set by the caller or a layout) wins; otherwise the
// control measures itself in draw() and keeps the measured size within its minimum and maximum.
class Control : public DisplayObject
{
    Q_OBJECT
    Q_PROPERTY(qreal paddingTop READ paddingTop WRITE setPaddingTop)
public:
    enum class Invalidation : unsigned
    {
        Data = 1u << 0,
        Size = 1u << 1,
        Selected = 1u << 2,
        Skin = 1u << 3,
        State = 1u << 4,
        Styles = 1u << 5,
        Layout = 1u << 6,
        Scroll = 1u << 7,
    };
    Q_DECLARE_FLAGS(Invalidations, Invalidation)
    static constexpr Invalidations ALL = Invalidations::fromInt(0xff);

    static StyleProviderSlot& globalStyleProvider();

    Control();

    bool isInitialized() const { return mInitialized; }
    bool isCreated() const { return mCreated; }
    void invalidate(Invalidations flags = ALL);
    bool isInvalid(Invalidations flags = ALL) const { return bool(mInvalid & flags); }
    void validate() override;

    qreal explicitWidth() const { return mExplicitWidth; }
    qreal explicitHeight() const { return mExplicitHeight; }
    void setWidth(qreal width) override;
    void setHeight(qreal height) override;
    // Back to measuring itself.
    void resetWidth() { setWidth(std::numeric_limits<qreal>::quiet_NaN()); }
    void resetHeight() { setHeight(std::numeric_limits<qreal>::quiet_NaN()); }
    qreal minWidth() const { return mMinWidth; }
    qreal minHeight() const { return mMinHeight; }
    qreal maxWidth() const { return mMaxWidth; }
    qreal maxHeight() const { return mMaxHeight; }
    void setMinWidth(qreal width);
    void setMinHeight(qreal height);
    void setMaxWidth(qreal width);
    void setMaxHeight(qreal height);

    const QMarginsF& paddings() const { return mPaddings; }
    qreal paddingTop() const { return mPaddings.top(); }
    void setPaddings(const QMarginsF& paddings);
    void setPadding(qreal padding) { setPaddings(QMarginsF(padding, padding, padding, padding)); }
    void setPaddingTop(qreal padding);
    void setPaddingRight(qreal padding);
    void setPaddingBottom(qreal padding);
    void setPaddingLeft(qreal padding);

    const QStringList& styleNames() const { return mStyleNames; }
    // Replaces every style name by this one.
    void setStyleName(const QString& name);
    void addStyleName(const QString& name);
    void removeStyleName(const QString& name);
    bool hasStyleName(const QString& name) const { return mStyleNames.contains(name); }

    // The provider that styles this control: its own when one was set, else its class's.
    StyleProvider* styleProvider() const;
    void setStyleProvider(std::shared_ptr<StyleProvider> provider);

protected:
    // Builds the children; runs once, when the control first reaches the stage.
    virtual void initialize() {}
    // Brings the invalid parts up to date; isInvalid() tells which.
    virtual void draw() {}
    // The class-level provider slot of the control's class (see StyleProviderSlot).
    virtual StyleProviderSlot& styleProviderSlot() const { return globalStyleProvider(); }

    // Takes the measured size where no explicit size is given, within minimum and maximum.
    // Gives true when the box changed.
    bool saveMeasurements(qreal width, qreal height);
    // The box less the paddings.
    QRectF contentBox() const;
    // Puts a skin into its slot as a child at the index (0: behind everything), disposing the
    // skin it replaces, and marks the skins invalid.
    void replaceSkin(QPointer<DisplayObject>& slot, DisplayObject* skin, int index = 0);

    void addedToStage() override;
    void resized() override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void applyStyles();

    Invalidations mInvalid;
    Invalidations mDelayed;
    bool mInitialized = false;
    bool mInitializing = false;
    bool mCreated = false;
    bool mValidating = false;
    qreal mExplicitWidth = std::numeric_limits<qreal>::quiet_NaN();
    qreal mExplicitHeight = std::numeric_limits<qreal>::quiet_NaN();
    qreal mMinWidth = 0;
    qreal mMinHeight = 0;
    qreal mMaxWidth = std::numeric_limits<qreal>::infinity();
    qreal mMaxHeight = std::numeric_limits<qreal>::infinity();
    QMarginsF mPaddings;
    QStringList mStyleNames;
    std::shared_ptr<StyleProvider> mOwnStyleProvider;
    bool mHasOwnStyleProvider = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Control::Invalidations)

} // namespace platform

/*
 * Builds the card common to the order panels and fixes the order of its setup. initialize() lays
 * out the icon, the title and the column, then calls the subclass's build() and, once the built
 * flag is set, its commitData(). Subclasses put their controls into column(), report to the host
 * through send() and hide objects with showIf().
 */
#include "controls/fragments/OrderPanelFragment.h"

#include "common/controls/Input.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "controls/components/CardSkin.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

using common::AnchorLayoutDataBuilder;

OrderPanelFragment::OrderPanelFragment(const platform::Texture& icon) : mIconTexture(icon) {}

void OrderPanelFragment::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());

    setBackgroundSkin(new CardSkin);

    // The icon is made first, since both the title and the column are anchored to it.
    mIcon = new platform::Image(mIconTexture);
    mIcon->setColor(AppTheme::color(ColorName::accent));
    mIcon->setLayoutData(AnchorLayoutDataBuilder(EDGE, NAN, NAN, EDGE).build());
    addChild(mIcon);

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    mTitle->setWordWrap(true);
    mTitle->setLayoutData(AnchorLayoutDataBuilder(NAN, EDGE, NAN, EDGE, NAN, 0)
                              .leftAnchorDisplayObject(mIcon)
                              .verticalCenterAnchorDisplayObject(mIcon)
                              .build());
    addChild(mTitle);

    mColumn = new platform::LayoutGroup;
    // The card's lower edge is the column's padding: a column held at both ends would take the
    // card's height and stop measuring its content.
    mColumn->setLayout(common::VerticalLayoutBuilder()
                           .setGap(GAP)
                           .setPaddingBottom(EDGE)
                           .setHorizontalAlign(platform::HorizontalAlign::Justify)
                           .build());
    mColumn->setLayoutData(AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE)
                               .topAnchorDisplayObject(mIcon)
                               .leftAnchorDisplayObject(mIcon)
                               .build());
    addChild(mColumn);

    build();
    // Set between the two calls: a commitData() that checks isBuilt() would return at once if the
    // flag came later, and the first fill would be lost.
    _isBuilt = true;
    commitData();
}

void OrderPanelFragment::showIf(platform::DisplayObject* object, bool shown)
{
    object->setVisible(shown);
    // Without this a hidden object would still keep its room in the layout.
    object->setIncludeInLayout(shown);
}

void OrderPanelFragment::setTitleText(const QString& text)
{
    mTitle->setText(text);
}

void OrderPanelFragment::send(const QString& operation, const QVariantMap& fields)
{
    QVariantMap data = fields;
    // Inserted last, so it replaces an "operation" entry that the fields may hold.
    data.insert(QStringLiteral("operation"), operation);
    dispatchEventWith(common::CustomEvent::EVENT, false, data);
}

void OrderPanelFragment::focusOutSoon(common::Input* field)
{
    platform::DelayedCall::after(field, FOCUS_OUT_SECONDS, [field] { field->focusOut(); });
}

qreal OrderPanelFragment::columnWidth() const
{
    // The three edges lie left of the icon, between the icon and the column, and right of the
    // column. A card 400 wide with an icon 24 wide leaves 400 - 48 - 24 = 328. The card must have
    // its width by the time this is called.
    return width() - 3 * EDGE - mIconTexture.size().width();
}

} // namespace app

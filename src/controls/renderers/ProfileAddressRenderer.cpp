/*
 * Builds the address row once in initialize(), writes the address in commitData() and fits the
 * card to the row's size at each draw. The delete button removes nothing itself: it only tells the
 * owning list which item was pressed.
 */
#include "controls/renderers/ProfileAddressRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/events/CustomEvent.h"
#include "controls/components/CardBackground.h"
#include "controls/fragments/OrderAddressFragment.h"
#include "models/AddressModel.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ListBase.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Operations.h"

namespace app {

using common::AnchorLayoutDataBuilder;

void ProfileAddressRenderer::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setHeight(HEIGHT);
    mCard = new CardBackground;
    // Added first, so that the card lies behind the text and the button.
    addChild(mCard);

    mDelete = new platform::Button;
    mDelete->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY_QUIET);
    auto* bin = new platform::Image(Assets::profileDeleteTexture);
    bin->setColor(AppTheme::color(ColorName::primary));
    mDelete->setDefaultIcon(bin);
    mDelete->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, NAN, NAN, NAN, 0).build());
    // data() is read at the press, so a reused row sends the address it holds then.
    mDelete->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        if (owner())
            owner()->dispatchEventWith(common::CustomEvent::EVENT, false,
                                       QVariantMap{{QStringLiteral("operation"), Operations::REMOVE},
                                                   {QStringLiteral("item"), data()}});
    });
    addChild(mDelete);

    mText = new platform::Label;
    mText->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mText->setWordWrap(true);
    // The text ends where the delete button begins, so the button has to exist before this anchor
    // is built.
    mText->setLayoutData(
        AnchorLayoutDataBuilder(NAN, 0, NAN, EDGE, NAN, 0).rightAnchorDisplayObject(mDelete).build());
    addChild(mText);
}

void ProfileAddressRenderer::commitData()
{
    // The label is missing until initialize() has run.
    if (mText)
        mText->setText(OrderAddressFragment::addressText(data().value<AddressModel>()));
}

void ProfileAddressRenderer::draw()
{
    // The base class draws first, so the card is fitted to the size that results from it.
    LayoutGroupListItemRenderer::draw();
    mCard->fit(width(), height());
}

} // namespace app

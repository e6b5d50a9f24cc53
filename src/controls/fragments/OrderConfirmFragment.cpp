/*
 * Keeps three texts apart from the controls that show them, so the setters work before and after
 * the bar is initialized. Each setter stores its text and calls commitData, which copies all three
 * into the controls once they exist. The call at the end of initialize delivers whatever was set
 * earlier.
 */
#include "controls/fragments/OrderConfirmFragment.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/events/CustomEvent.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Operations.h"

#include <QtMath>

namespace app {

using common::AnchorLayoutDataBuilder;

namespace {
constexpr qreal SHADOW_ALPHA = 0.8;
constexpr qreal SHADOW_BLUR = 2;
} // namespace

void OrderConfirmFragment::setTitle(const QString& title)
{
    mTitleText = title;
    commitData();
}

void OrderConfirmFragment::setText(const QString& text)
{
    mValueText = text;
    commitData();
}

void OrderConfirmFragment::setButton(const QString& label)
{
    mButtonLabel = label;
    commitData();
}

void OrderConfirmFragment::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(Assets::getQuad(AppTheme::color(ColorName::footer_bg)));
    // Cast up onto the page, like the bottom tab bar.
    setDropShadow(platform::DropShadow{.distance = AppTheme::ELEVATION_APPBAR,
                                       .angle = M_PI,
                                       .color = 0x000000,
                                       .alpha = SHADOW_ALPHA,
                                       .blur = SHADOW_BLUR});

    // The value is created before the title because the title's right edge is anchored to it. The
    // title therefore gets the width that the value leaves free.
    mValue = new platform::Label;
    mValue->setStyleName(AppTheme::STYLE_LABEL_TITLE_BOLD);
    mValue->setLayoutData(AnchorLayoutDataBuilder(EDGE, EDGE).build());
    addChild(mValue);

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_TITLE);
    mTitle->setLayoutData(
        AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).rightAnchorDisplayObject(mValue).build());
    addChild(mTitle);

    mButton = new platform::Button;
    mButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mButton->setHeight(AppTheme::HEIGHT_BUTTON);
    // The top is measured from the title, not from the bar, so the button moves down with the
    // title's height. NAN leaves a side unanchored, and the final 0 centres the button
    // horizontally.
    mButton->setLayoutData(
        AnchorLayoutDataBuilder(EDGE, NAN, EDGE, NAN, 0).topAnchorDisplayObject(mTitle).build());
    mButton->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{QStringLiteral("operation"), Operations::APPLY}});
    });
    addChild(mButton);

    commitData();
}

void OrderConfirmFragment::commitData()
{
    // The button is the last of the three controls to be created, so once it exists the title and
    // value do too. Creating it earlier in initialize would break what this check stands for.
    if (!mButton)
        return;
    mTitle->setText(mTitleText);
    mValue->setText(mValueText);
    mButton->setLabel(mButtonLabel);
}

} // namespace app

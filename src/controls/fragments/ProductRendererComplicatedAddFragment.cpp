/*
 * Puts a single button into the bar and sends an operation when it is tapped; the constructor
 * labels it through commitData(), so no record has to be set first.
 */
#include "controls/fragments/ProductRendererComplicatedAddFragment.h"

#include "common/utils/managers/LocaleManager.h"
#include "platform/toolkit/Button.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"

namespace app {

ProductRendererComplicatedAddFragment::ProductRendererComplicatedAddFragment() : mButton(new platform::Button)
{
    mButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mButton->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        send({{QStringLiteral("operation"), Operations::ADD}});
    });
    addChild(mButton);
    commitData();
}

void ProductRendererComplicatedAddFragment::commitData()
{
    mButton->setLabel(
        common::LocaleManager::getTranslate(QStringLiteral("renderer_menu_product_complicated_button")));
}

void ProductRendererComplicatedAddFragment::placeControls()
{
    // The button's width follows its translated label, so it is measured before being set against
    // the right edge.
    mButton->validate();
    mButton->setPos(width() - EDGE - mButton->width(), middleFor(mButton->height()));
}

} // namespace app

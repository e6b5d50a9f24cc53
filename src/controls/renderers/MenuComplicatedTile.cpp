/*
 * Adds a single button to the common menu tile and turns its trigger into an "add" report.
 * Subclasses decide where the button goes, and the tap rule reads the button's height.
 */
#include "controls/renderers/MenuComplicatedTile.h"

#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/MenuTileGeometry.h"
#include "platform/toolkit/Button.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"

namespace app {

MenuComplicatedTile::MenuComplicatedTile(bool withDescription)
    : MenuTile(withDescription), mButton(new platform::Button)
{
    mButton->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    mButton->addEventListener(platform::Event::TRIGGERED, this,
                              [this](platform::Event&) { report(Operations::ADD); });
    addChild(mButton);
}

void MenuComplicatedTile::commitData()
{
    mButton->setLabel(
        common::LocaleManager::getTranslate(QStringLiteral("renderer_menu_product_complicated_button")));
    // Gives the button its size for the new label before the base commit, since placing it and
    // opensAt() both read that size.
    mButton->validate();
    MenuTile::commitData();
}

bool MenuComplicatedTile::opensAt(const QPointF& local) const
{
    // The point is measured from the top, the rule from the bottom edge, so the y is turned round
    // first.
    return MenuTileGeometry::opensAbove(height() - local.y(), mButton->height());
}

void MenuComplicatedTile::placeButtonInCorner()
{
    mButton->setPos(width() - 8 - mButton->width(), height() - 8 - mButton->height());
}

} // namespace app

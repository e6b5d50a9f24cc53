/*
 * Stacks a wrapping title above a card with a shadow and gives subclasses addIconRow() to fill
 * that card. Title and card both exist from the constructor on, so a subclass can set the title
 * and add rows as soon as its own code runs. Rows stand in the order in which they were added.
 */
#include "controls/fragments/TitledCardFragment.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "platform/engine/DropShadow.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/LinearLayoutData.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

namespace app {

TitledCardFragment::TitledCardFragment() : mTitle(new platform::Label), mCard(new platform::LayoutGroup)
{
    setLayout(common::VerticalLayoutBuilder()
                  .setHorizontalAlign(platform::HorizontalAlign::Justify)
                  .setPadding(EDGE)
                  .setGap(GAP)
                  .build());
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    mTitle->setWordWrap(true);
    addChild(mTitle);
    mCard->setLayout(common::VerticalLayoutBuilder()
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setPadding(EDGE)
                         .setGap(GAP)
                         .build());
    mCard->setBackgroundSkin(Assets::getQuad());
    mCard->setDropShadow(platform::DropShadow{});
    addChild(mCard);
}

void TitledCardFragment::setTitleText(const QString& text)
{
    mTitle->setText(text);
}

// The row is already in the card when it is returned; the return value only lets the caller reach
// the icon and the part together.
platform::LayoutGroup* TitledCardFragment::addIconRow(const platform::Texture& icon,
                                                      platform::DisplayObject* part)
{
    auto* row = new platform::LayoutGroup;
    row->setLayout(common::HorizontalLayoutBuilder()
                       .setGap(EDGE)
                       .setVerticalAlign(platform::VerticalAlign::Middle)
                       .build());
    auto* picture = new platform::Image(icon);
    picture->setSize(ICON_SIZE, ICON_SIZE);
    picture->setColor(AppTheme::color(ColorName::accent));
    row->addChild(picture);
    // The part takes the width left beside the icon and the gap. This replaces layout data the
    // part had before, so a caller's own settings belong on objects inside it.
    part->setLayoutData(std::make_shared<platform::LinearLayoutData>(100));
    row->addChild(part);
    mCard->addChild(row);
    return row;
}

} // namespace app

#include "controls/fragments/CheckPanelFragment.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "platform/engine/DropShadow.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"

namespace app {

CheckPanelFragment::CheckPanelFragment() : mTitle(new platform::Label)
{
    setLayout(common::VerticalLayoutBuilder()
                  .setHorizontalAlign(platform::HorizontalAlign::Justify)
                  .setPadding(PADDING)
                  .setGap(GAP)
                  .build());
    setBackgroundSkin(Assets::getQuad());
    setDropShadow(platform::DropShadow{});
    // Its parts lie inside it; clipping lets a frame leave out a card outside the page's view.
    setClipsChildren(true);
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    mTitle->setWordWrap(true);
    addChild(mTitle);
}

void CheckPanelFragment::setTitle(const QString& title)
{
    mTitle->setText(title);
}

} // namespace app

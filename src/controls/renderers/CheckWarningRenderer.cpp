/*
 * Stacks two wrapping labels in a vertical layout; both exist from the constructor on, so setData
 * may be called at once and as often as needed.
 */
#include "controls/renderers/CheckWarningRenderer.h"

#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

namespace app {

CheckWarningRenderer::CheckWarningRenderer() : mTitle(new platform::Label), mText(new platform::Label)
{
    // Justify gives both labels the row's width, which is where their text wraps.
    setLayout(common::VerticalLayoutBuilder().setHorizontalAlign(platform::HorizontalAlign::Justify).build());
    mTitle->setStyleName(AppTheme::STYLE_LABEL_TITLE_PRIMARY);
    mTitle->setWordWrap(true);
    addChild(mTitle);
    mText->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mText->setWordWrap(true);
    addChild(mText);
}

void CheckWarningRenderer::setData(const QString& title, const QString& text)
{
    mTitle->setText(title);
    mText->setText(text);
}

} // namespace app

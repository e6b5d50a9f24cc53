/*
 * Shows a heading and a text, and switches the text between two ready-made layout positions
 * depending on whether the item has a heading. Both positions are built in initialize, and
 * commitData only picks one.
 */
#include "controls/renderers/InfoPopupRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

void InfoPopupRenderer::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());

    mHeading = new platform::Label;
    mHeading->setStyleName(AppTheme::STYLE_LABEL_TITLE_BOLD);
    mHeading->setWordWrap(true);
    mHeading->setLayoutData(AnchorLayoutDataBuilder(0, EDGE, NAN, EDGE).build());
    addChild(mHeading);

    // Built after the heading, which it names as the object its top is measured from.
    mTextUnderHeading =
        AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mHeading).build();
    mTextAlone = AnchorLayoutDataBuilder(0, EDGE, NAN, EDGE).build();

    mText = new platform::Label;
    mText->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mText->setWordWrap(true);
    mText->setLayoutData(mTextUnderHeading);
    addChild(mText);
}

void InfoPopupRenderer::commitData()
{
    // Data that is invalid or comes before initialize leaves the labels as they are.
    if (!mHeading || !data().isValid())
        return;
    const QVariantMap item = data().toMap();
    const QString heading = LocaleManager::translateOrKeep(item.value(QStringLiteral("title")).toString());
    mHeading->setText(heading);
    // A message without a heading starts with its text.
    const bool withHeading = !heading.isEmpty();
    mHeading->setVisible(withHeading);
    // Hiding alone is not enough: the heading also leaves the layout, and the text is anchored to
    // the row's top instead of to it. All of this is set for every item, so a reused row gets its
    // heading back.
    mHeading->setIncludeInLayout(withHeading);
    mText->setLayoutData(withHeading ? mTextUnderHeading : mTextAlone);
    mText->setText(LocaleManager::translateOrKeep(item.value(QStringLiteral("text")).toString()));
}

} // namespace app

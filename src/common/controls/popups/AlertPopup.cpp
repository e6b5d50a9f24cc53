#include "common/controls/popups/AlertPopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Quad.h"
#include "platform/toolkit/layouts/AnchorLayout.h"

namespace common {

using platform::AnchorLayoutData;

namespace {
constexpr qreal EDGE = 24;
constexpr qreal SPACING = 16;
} // namespace

AlertPopup::AlertPopup(platform::DisplayObject* background, const QString& title,
                       const platform::Texture& icon, const QString& text, const QList<Button>& buttons,
                       const RequestPtr& request)
    : BasePopup(ALERT), mTitle(title), mIcon(icon), mText(text), mButtons(buttons), mRequest(request),
      mBackground(background)
{
    setWidth(dialogWidth());
    open(true, true, platform::Quad::veil);
}

void AlertPopup::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(mBackground);
    setDropShadow(platform::DropShadow{});

    mTitleLabel = new platform::Label;
    mTitleLabel->setStyleName(STYLE_LABEL_TITLE_BOLD);
    mTitleLabel->setWordWrap(true);
    mTitleLabel->setLayoutData(AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());
    addChild(mTitleLabel);

    mIconImage = new platform::Image;
    mIconImage->setLayoutData(AnchorLayoutDataBuilder(EDGE, NAN, NAN, NAN, 0).build());
    addChild(mIconImage);

    mTextLabel = new platform::Label;
    mTextLabel->setStyleName(STYLE_LABEL_REGULAR);
    mTextLabel->setWordWrap(true);
    addChild(mTextLabel);

    mButtonGroup = new platform::ButtonGroup;
    mButtonGroup->setStyleName(STYLE_BUTTON_GROUP_ALERT);
    mButtonGroup->setLayoutData(
        AnchorLayoutDataBuilder(SPACING, 0, NAN, 0).topAnchorDisplayObject(mTextLabel).build());
    mButtonGroup->addEventListener(platform::Event::TRIGGERED, this, &AlertPopup::buttonTriggered);
    addChild(mButtonGroup);

    setBuilt();
    commitData();
}

void AlertPopup::commitData()
{
    if (!isBuilt())
        return;
    const bool withIcon = !mIcon.isNull();
    mIconImage->setTexture(mIcon);
    mIconImage->setVisible(withIcon);
    mIconImage->setIncludeInLayout(withIcon);
    mTitleLabel->setText(mTitle);
    mTitleLabel->setVisible(!withIcon);
    mTitleLabel->setIncludeInLayout(!withIcon);
    mTextLabel->setText(mText);
    mTextLabel->setLayoutData(
        AnchorLayoutDataBuilder(SPACING, EDGE, NAN, EDGE)
            .topAnchorDisplayObject(withIcon ? static_cast<platform::DisplayObject*>(mIconImage)
                                             : mTitleLabel)
            .build());

    QVariantList entries;
    for (const Button& button : std::as_const(mButtons))
        entries.append(QVariantMap{{"label", button.label}, {"operation", button.operation}});
    // A lone button is the emphasised one; with more, the row's style names them.
    if (mButtons.size() == 1)
        mButtonGroup->setCustomButtonStyleName(STYLE_BUTTON_ALERT_PRIMARY);
    mButtonGroup->setDataProvider(entries);
}

QVariantMap AlertPopup::reportFields() const
{
    return {{QStringLiteral("request"), QVariant::fromValue(mRequest)}};
}

void AlertPopup::buttonTriggered(platform::Event& event)
{
    if (!isBuilt() || isClosing())
        return;
    skipCloseReport();
    hide();
    report(event.data().toMap().value(QStringLiteral("operation")).toString());
}

} // namespace common

/*
 * Runs a filterable list from opening to report. The constructor sizes the drawer, parks it beyond
 * the right edge and opens it over its veil; initialize() builds title, field and list and slides
 * it in. Each change of the search text goes through commitData(), which gives the list a new
 * collection from shownEntries(). A tapped row is dispatched as a report and then the drawer
 * hides; closing() plays the slide backwards.
 */
#include "controls/drawers/SearchDrawer.h"

#include "common/controls/Input.h"
#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/drawers/DefaultDrawerRenderer.h"
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;

SearchDrawer::SearchDrawer(const QJsonArray& arr, const QString& key, const QString& title,
                           platform::DisplayObject* parent)
    : BasePopup(Screens::DRAWER_SEARCH), mArr(arr), mKey(key), mTitleText(title), mParent(parent)
{
    const platform::Stage* stage = platform::Stage::current();
    setSize(stageWidth() * (common::Device::isTablet() ? 0.6 : 0.75), stage ? stage->height() : 0);
    // Starts just out of sight. On a phone stage 400 wide the drawer is 300 wide and waits at x
    // 400, and initialize() brings it to 400 - 300 = 100.
    setX(stageWidth());
    open(true, false, [this] {
        // The veil is a quad with its own tap recognizer, so a tap beside the drawer hides it.
        auto* dark = Assets::getQuad(0, 0);
        new platform::TapRecognizer(dark);
        dark->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) { hide(); });
        return dark;
    });
}

qreal SearchDrawer::stageWidth() const
{
    // Without a current stage the width comes from Device, while the constructor then leaves the
    // height at 0.
    const platform::Stage* stage = platform::Stage::current();
    return stage ? stage->width() : common::Device::stageWidth();
}

void SearchDrawer::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    setBackgroundSkin(Assets::getQuad(AppTheme::color(ColorName::drawer_bg)));
    setDropShadow(platform::DropShadow{.distance = 4, .angle = M_PI / 2});

    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_APPBAR);
    mTitle->setPadding(EDGE);
    mTitle->setBackgroundSkin(new platform::Image(Assets::appbarBackgroundTexture));
    mTitle->setLayoutData(AnchorLayoutDataBuilder(0, 0, NAN, 0).build());
    addChild(mTitle);

    mInput = new common::Input;
    mInput->setMaxChars(MAX_SEARCH_CHARS);
    mInput->setLayoutData(
        AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).topAnchorDisplayObject(mTitle).build());
    // Refilters on each change of the text, not on a confirming key.
    mInput->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { commitData(); });
    addChild(mInput);

    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setVariableItemDimensions(true)
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .build());
    mList->setItemRendererFactory([] { return new DefaultDrawerRenderer; });
    mList->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0).topAnchorDisplayObject(mInput).build());
    mList->addEventListener(platform::Event::TRIGGERED, this, &SearchDrawer::list_triggeredHandler);
    addChild(mList);

    // Must precede commitData(), which does nothing until the drawer counts as built.
    setBuilt();
    commitData();
    platform::Tween::to(this, SLIDE_SECONDS, {{"x", stageWidth() - width()}},
                        {.easing = QEasingCurve::OutCirc});
}

void SearchDrawer::commitData()
{
    // This method is public and the input's listener calls it too, so it waits until the field,
    // title and list it writes to exist.
    if (!isBuilt())
        return;
    mInput->setPrompt(
        common::LocaleManager::getTranslate(QStringLiteral("DRAWER_SEARCH_INPUT_PROMPT_SEARCH")));
    mTitle->setText(mTitleText);
    mList->setDataProvider(std::make_shared<platform::ListCollection>(shownEntries().toVariantList()));
}

QJsonArray SearchDrawer::shownEntries() const
{
    // Both sides are lowered before comparing, so "PAR" finds "Paris". Before the field is made
    // the text counts as empty and the full list is returned.
    const QString search = mInput ? mInput->text().toLower() : QString();
    if (search.isEmpty())
        return mArr;
    QJsonArray shown;
    for (const QJsonValue entry : mArr) {
        const QString name = entry[QStringLiteral("name")].toString();
        // During a search an entry without a "name" drops out, though it is listed while the field
        // is empty.
        if (!name.isEmpty() && name.toLower().contains(search))
            shown.append(entry);
    }
    return shown;
}

void SearchDrawer::list_triggeredHandler(platform::Event& event)
{
    // A tap during the slide out is ignored, so a second choice can't follow the first.
    if (isClosing())
        return;
    // Starting from reportFields() gives the choice the same "parent" that method supplies, and
    // the members of this choice are added to it.
    QVariantMap choice = reportFields();
    choice.insert(QStringLiteral("operation"), mKey);
    choice.insert(QStringLiteral("screen"), screenId());
    choice.insert(QStringLiteral("item"), event.data());
    // Sent before hide(), so listeners get the choice ahead of the closing.
    dispatchEventWith(common::CustomEvent::EVENT, false, choice);
    hide();
}

void SearchDrawer::closing()
{
    platform::Tween::to(this, SLIDE_SECONDS, {{"x", stageWidth()}}, {.easing = QEasingCurve::InCirc});
}

QVariantMap SearchDrawer::reportFields() const
{
    // mParent is a QPointer, so if the opening field has been destroyed meanwhile the report
    // carries a null pointer instead of a dangling one.
    return {{QStringLiteral("parent"), QVariant::fromValue(mParent.data())}};
}

} // namespace app

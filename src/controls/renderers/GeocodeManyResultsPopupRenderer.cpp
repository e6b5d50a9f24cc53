/*
 * Keeps a radio and the list's selection in step in both directions. A selection made by the list
 * arrives in setSelected, which sets the radio quietly; a toggle of the radio itself arrives in
 * radioChanged, which changes the list's selected index. The row's tap recognizer leaves out the
 * radio's area, so one tap does not take both ways.
 */
#include "controls/renderers/GeocodeManyResultsPopupRenderer.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "platform/engine/TapRecognizer.h"
#include "platform/toolkit/Check.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"

#include <QJsonObject>

namespace app {

using common::AnchorLayoutDataBuilder;

void GeocodeManyResultsPopupRenderer::initialize()
{
    setLayout(std::make_shared<platform::AnchorLayout>());
    // A minimum and not a fixed height, so that a long wrapped address can make the row taller.
    setMinHeight(MIN_HEIGHT);

    mRadio = new platform::Check;
    mRadio->setStyleName(AppTheme::STYLE_CHECK_AS_RADIO);
    mRadio->setLayoutData(AnchorLayoutDataBuilder(NAN, NAN, NAN, 0, NAN, 0).build());
    // Takes over a selection set before the radio existed, when setSelected had to skip it.
    mRadio->setSelectedQuietly(isSelected());
    mRadio->addEventListener(platform::Event::CHANGE, this, [this](platform::Event&) { radioChanged(); });
    addChild(mRadio);

    mAddress = new platform::Label;
    mAddress->setStyleName(AppTheme::STYLE_LABEL_REGULAR_MIDDLE);
    mAddress->setWordWrap(true);
    mAddress->setPaddingTop(TEXT_GAP);
    mAddress->setPaddingBottom(TEXT_GAP);
    // The left anchor keeps the text clear of the radio, and the last argument centres it
    // vertically.
    mAddress->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, NAN, TEXT_LEFT, NAN, 0).build());
    addChild(mAddress);

    // The radio's own taps toggle it; they are no tap on the row. Its touches still reach the
    // list, so that a drag begun on it scrolls.
    (new platform::TapRecognizer(this))->setZone([this](const QPointF& local) {
        return !mRadio->bounds().contains(local);
    });
}

void GeocodeManyResultsPopupRenderer::commitData()
{
    // Before initialize there is no label to fill.
    if (mAddress)
        mAddress->setText(data().toJsonObject().value("formatted_address").toString());
}

void GeocodeManyResultsPopupRenderer::setSelected(bool selected)
{
    LayoutGroupListItemRenderer::setSelected(selected);
    // Set quietly, because showing the row's state is no choice by the user and must not go back
    // to the list through radioChanged.
    if (mRadio)
        mRadio->setSelectedQuietly(selected);
}

// Changes the selection only through the owning list; a row without one does nothing.
void GeocodeManyResultsPopupRenderer::radioChanged()
{
    auto* list = qobject_cast<platform::List*>(owner());
    if (!list)
        return;
    // Switching off clears the selection only if it is still this row's. If row 3 goes off while
    // row 5 is selected, row 5 stays selected.
    if (mRadio->isSelected())
        list->setSelectedIndex(index());
    else if (list->selectedIndex() == index())
        list->setSelectedIndex(-1);
}

} // namespace app

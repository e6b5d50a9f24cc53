/*
 * Asks for a birth date in a modal card built from the top down, each part after the title
 * anchored below the one before it. initialize() makes the parts and leaves the texts to
 * commitData(), which can run again later to translate them anew. The picked date stays in the
 * wheels until OK; mChosen holds it for the length of one report, where reportFields() picks it
 * up.
 */
#include "controls/popups/BirthdayPopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/renderers/TimeSpinnerRenderer.h"
#include "data/App.h"
#include "platform/toolkit/ButtonGroup.h"
#include "platform/toolkit/DatePicker.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;

namespace {
constexpr qreal GAP = 16;
} // namespace

BirthdayPopup::BirthdayPopup(const QVariant&) : DialogPopup(Screens::POPUP_BIRTHDAY)
{
    // The width comes before opening because initialize() derives the width of the wheels from
    // width().
    setWidth(dialogWidth());
    openDialog();
}

void BirthdayPopup::initialize()
{
    buildCard();
    mTitle =
        addTitle(AppTheme::STYLE_LABEL_TITLE_BOLD, AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());
    mText = addTitle(AppTheme::STYLE_LABEL_REGULAR,
                     AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mTitle).build());
    mPicker = new platform::DatePicker(width() - 2 * EDGE, AppTheme::HEIGHT_SPINNER_CELL,
                                       QLocale(LocaleManager::localeForDate()));
    mPicker->setItemRendererFactory([] { return new TimeSpinnerRenderer; });
    mPicker->setLayoutData(
        AnchorLayoutDataBuilder(GAP, NAN, NAN, NAN, 0).topAnchorDisplayObject(mText).build());
    addChild(mPicker);
    // The last day on offer is the local date of the app's current time, read once while building.
    mPicker->setRange(EARLIEST, App::currentTime().toLocalTime().date());
    mPicker->setDate(FIRST_SHOWN);
    mComment =
        addTitle(AppTheme::STYLE_LABEL_REGULAR_GRAY,
                 AnchorLayoutDataBuilder(GAP, EDGE, NAN, EDGE).topAnchorDisplayObject(mPicker).build());
    mButtons = addButtons(mComment, GAP);
    mButtons->addEventListener(platform::Event::TRIGGERED, this, &BirthdayPopup::buttonTriggered);
    // setBuilt() has to precede commitData(), which returns at once until isBuilt() holds.
    setBuilt();
    commitData();
}

void BirthdayPopup::commitData()
{
    if (!isBuilt())
        return;
    mTitle->setText(LocaleManager::getTranslate(QStringLiteral("POPUP_BIRTHDAY_TITLE")));
    mText->setText(LocaleManager::getTranslate(QStringLiteral("POPUP_BIRTHDAY_TEXT")));
    mComment->setText(LocaleManager::getTranslate(QStringLiteral("POPUP_BIRTHDAY_COMMENT")));
    mButtons->setDataProvider(
        {QVariantMap{{"label", LocaleManager::getTranslate(QStringLiteral("POPUP_BIRTHDAY_BUTTON_CANCEL"))},
                     {"operation", Operations::DESTROY}},
         QVariantMap{{"label", LocaleManager::getTranslate(QStringLiteral("POPUP_BIRTHDAY_BUTTON_OK"))},
                     {"operation", Operations::APPLY}}});
}

QVariantMap BirthdayPopup::reportFields() const
{
    // An invalid mChosen means that no date is being confirmed, so the report gets no day field at
    // all.
    return mChosen.isValid() ? QVariantMap{{QStringLiteral("day"), mChosen}} : QVariantMap();
}

void BirthdayPopup::buttonTriggered(platform::Event& event)
{
    // Taps that arrive while the dialog is closing are dropped, so OK cannot report a second time.
    if (isClosing())
        return;
    // Both buttons close the dialog; the date is still read from the picker afterwards, for OK
    // alone.
    hide();
    if (event.data().toMap().value(QStringLiteral("operation")).toString() != Operations::APPLY)
        return;
    mChosen = QDateTime(mPicker->date(), QTime(0, 0));
    report(Operations::APPLY);
    // Cleared again so that a report made after this one, such as that of the close, carries no
    // day.
    mChosen = QDateTime();
}

} // namespace app

/*
 * Shows a title and a rating bar, and turns a tap on the stars into a positive or negative report
 * before closing. There is no apply button: the first tap decides.
 */
#include "controls/popups/RateAppPopup.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/RatingBar.h"
#include "platform/engine/Stage.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Quad.h"
#include "theme/AppTheme.h"
#include "values/Operations.h"
#include "values/Screens.h"

namespace app {

using common::AnchorLayoutDataBuilder;

namespace {
// The lowest rating that counts as positive: 4 is reported as positive, 3 as negative.
constexpr int POSITIVE_FROM = 4;
} // namespace

RateAppPopup::RateAppPopup() : DialogPopup(Screens::POPUP_RATE_APP)
{
    // Both this and the width are set before openDialog(). Without a stage the device's stage
    // width is used; a width of 400 gives a card of 352.
    skipCloseReport();
    const platform::Stage* stage = platform::Stage::current();
    setWidth((stage ? stage->width() : common::Device::stageWidth()) - 2 * EDGE);
    openDialog();
}

void RateAppPopup::initialize()
{
    buildCard();
    mTitle =
        addTitle(AppTheme::STYLE_LABEL_TITLE_BOLD, AnchorLayoutDataBuilder(EDGE, EDGE, NAN, EDGE).build());
    mTitle->setText(common::LocaleManager::getTranslate(QStringLiteral("POPUP_ORDER_RATE_APP_TITLE")));

    mRating = new RatingBar;
    mRating->setWidth(width() - 2 * EDGE);
    mRating->setLayoutData(
        AnchorLayoutDataBuilder(EDGE, NAN, NAN, NAN, 0).topAnchorDisplayObject(mTitle).build());
    mRating->addEventListener(platform::Event::TRIGGERED, this,
                              [this](platform::Event&) { rating_triggeredHandler(); });
    addChild(mRating);

    // The bottom margin under the stars.
    auto* foot = new platform::Quad(1, EDGE, 0xffffff);
    foot->setAlpha(0);
    foot->setLayoutData(AnchorLayoutDataBuilder(0, NAN, NAN, 0).topAnchorDisplayObject(mRating).build());
    addChild(foot);
    setBuilt();
}

// The rating is reported before hide(), and taps during closing are ignored, so one showing gives
// at most one rating report.
void RateAppPopup::rating_triggeredHandler()
{
    if (isClosing())
        return;
    report(mRating->value() >= POSITIVE_FROM ? Operations::RATING_POSITIVE : Operations::RATING_NEGATIVE);
    hide();
}

} // namespace app

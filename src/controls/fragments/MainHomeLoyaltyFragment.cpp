/*
 * Shows a points balance and a button over a picture card. The data map is the shared state:
 * commitData() fills the controls from it, setLoyalties() updates the points in it, and the button
 * sends it as it then stands. Since the picture decides the card's height, draw() measures it
 * before placing the rest.
 */
#include "controls/fragments/MainHomeLoyaltyFragment.h"

#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/ApiManager.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/BalanceRow.h"
#include "controls/components/ShadowedCard.h"
#include "data/Place.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "theme/AppTheme.h"

namespace app {

using common::LocaleManager;

namespace {
constexpr qreal GAP = 8;
// The balance row's middle lies this far above the card's middle; the button this far under it.
constexpr qreal ROW_ABOVE_MIDDLE = 32;
constexpr qreal BUTTON_GAP = 16;
const QString LOYALTIES = QStringLiteral("loyalties");
} // namespace

MainHomeLoyaltyFragment::MainHomeLoyaltyFragment(qreal width) : HomeSection(width) {}

MainHomeLoyaltyFragment::~MainHomeLoyaltyFragment() = default;

platform::Label* MainHomeLoyaltyFragment::balance() const
{
    return mBalanceRow ? mBalanceRow->balance() : nullptr;
}

void MainHomeLoyaltyFragment::build()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    addChild(mTitle);
    mCard = std::make_unique<ShadowedCard>(this);

    mPicture = new platform::ImageLoader;
    mPicture->setScaleMode(platform::ImageLoader::ScaleMode::Cover);
    mPicture->setMinHeight(MIN_PICTURE_HEIGHT);
    // The card's height follows the picture, so a picture that changes size calls for a new
    // measurement.
    mPicture->addEventListener(platform::Event::RESIZE, this,
                               [this](platform::Event&) { invalidate(Invalidation::Size); });
    addChild(mPicture);

    mBalanceRow = new BalanceRow;
    addChild(mBalanceRow);

    mButton = new platform::Button;
    mButton->setStyleName(AppTheme::STYLE_BUTTON_ACCENT);
    mButton->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        dispatchEventWith(common::CustomEvent::EVENT, false, mData);
    });
    addChild(mButton);
}

void MainHomeLoyaltyFragment::setData(const QVariantMap& data)
{
    mData = data;
    mHasData = true;
    commitData();
}

// Works at any stage: before the build the points are only stored, and before any data they are
// only shown. commitData() ends here as well, so the balance text is written in one place.
void MainHomeLoyaltyFragment::setLoyalties(double points)
{
    if (mHasData)
        mData.insert(LOYALTIES, points);
    if (!isBuilt())
        return;
    mBalanceRow->balance()->setText(common::Loose::toText(points));
    // The row is centred anew.
    invalidate(Invalidation::Layout);
}

void MainHomeLoyaltyFragment::commitData()
{
    // mHasData rather than an empty map decides, so an empty record is still shown.
    if (!isBuilt() || !mHasData || !isVisible())
        return;
    const QString preview = mData.value(QStringLiteral("preview")).toString();
    const QUrl source(preview.isEmpty() ? QString() : Place::getImageData(preview).source);
    // The loader fetches by itself: only an address the transport allows.
    if (source.isEmpty() || !common::ApiManager::isAllowedAddress(source))
        mPicture->setSource(platform::Texture());
    else
        mPicture->setSource(source);
    mTitle->setText(mData.value(QStringLiteral("title")).toString());
    mBalanceRow->caption()->setText(
        LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_HOME_LOYALTY_TITLE")));
    mButton->setLabel(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_HOME_LOYALTY_BUTTON")));
    // Converts whatever form the points have in the data to a number, which setLoyalties() then
    // writes back into the map.
    setLoyalties(common::Loose::toReal(QJsonValue::fromVariant(mData.value(LOYALTIES))));
}

void MainHomeLoyaltyFragment::draw()
{
    if (!mTitle)
        return;
    mTitle->setWidth(width());
    // The wrapping of sizes runs top down: the title's height fixes the card's top, and the
    // picture's height fixes the card's.
    mTitle->validate();
    const qreal cardTop = mTitle->height() + GAP;
    mPicture->setPos(GAP, cardTop + GAP);
    mPicture->setWidth(width() - 2 * GAP);
    mPicture->validate();
    const qreal cardHeight = mPicture->height() + 2 * GAP;
    mCard->place(QRectF(0, cardTop, width(), cardHeight));

    const QSizeF row = mBalanceRow->fitInto(mPicture->width() - 2 * GAP);
    // With a title 24 high and a picture 120 high, the card starts at 32, is 136 high and has its
    // middle at 100, so the row is centred on 68. A row 40 high then spans 48 to 88, and the
    // button starts at 104.
    const qreal rowMiddle = cardTop + cardHeight / 2 - ROW_ABOVE_MIDDLE;
    mBalanceRow->setPos((width() - row.width()) / 2, rowMiddle - row.height() / 2);
    mButton->validate();
    mButton->setPos((width() - mButton->width()) / 2, mBalanceRow->y() + row.height() + BUTTON_GAP);
    saveMeasurements(width(), cardTop + cardHeight);
}

} // namespace app

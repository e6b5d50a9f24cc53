#include "controls/fragments/MainHomeLoyaltyFragment.h"

#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/events/CustomEvent.h"
#include "common/utils/Loose.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/ShadowedCard.h"
#include "data/Place.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ImageLoader.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"

#include <QLocale>

namespace app {

using common::LocaleManager;

namespace {
constexpr qreal GAP = 8;
constexpr qreal ICON_SIDE = 28;
// The balance row's middle lies this far above the card's middle; the button this far under it.
constexpr qreal ROW_ABOVE_MIDDLE = 32;
constexpr qreal BUTTON_GAP = 16;
const QString LOYALTIES = QStringLiteral("loyalties");
} // namespace

MainHomeLoyaltyFragment::MainHomeLoyaltyFragment(qreal width) : HomeSection(width) {}

MainHomeLoyaltyFragment::~MainHomeLoyaltyFragment() = default;

void MainHomeLoyaltyFragment::build()
{
    mTitle = new platform::Label;
    mTitle->setStyleName(AppTheme::STYLE_LABEL_FRAGMENT_TITLE);
    addChild(mTitle);
    mCard = std::make_unique<ShadowedCard>(this);

    mPicture = new platform::ImageLoader;
    mPicture->setScaleMode(platform::ImageLoader::ScaleMode::Cover);
    mPicture->setMinHeight(MIN_PICTURE_HEIGHT);
    mPicture->addEventListener(platform::Event::RESIZE, this,
                               [this](platform::Event&) { invalidate(Invalidation::Size); });
    addChild(mPicture);

    mBalanceRow = new platform::LayoutGroup;
    mBalanceRow->setLayout(common::HorizontalLayoutBuilder()
                               .setGap(GAP)
                               .setVerticalAlign(platform::VerticalAlign::Middle)
                               .build());
    mBalanceRow->setTouchable(false);
    mCaption = new platform::Label;
    mCaption->setStyleName(AppTheme::STYLE_LABEL_EXTRA_BOLD_LOYALTY);
    mBalanceRow->addChild(mCaption);
    auto* icon = new platform::Image(Assets::loyaltyCurrencyTexture);
    icon->setSize(ICON_SIDE, ICON_SIDE);
    icon->setColor(AppTheme::color(ColorName::fragment_loyalty_title_font));
    mBalanceRow->addChild(icon);
    mBalance = new platform::Label;
    mBalance->setStyleName(AppTheme::STYLE_LABEL_EXTRA_BOLD_LOYALTY);
    mBalanceRow->addChild(mBalance);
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

void MainHomeLoyaltyFragment::setLoyalties(double points)
{
    if (mHasData)
        mData.insert(LOYALTIES, points);
    if (!isBuilt())
        return;
    mBalance->setText(QString::number(points, 'f', QLocale::FloatingPointShortest));
    // The row is centred anew.
    invalidate(Invalidation::Layout);
}

void MainHomeLoyaltyFragment::commitData()
{
    if (!isBuilt() || !mHasData || !isVisible())
        return;
    const QString preview = mData.value(QStringLiteral("preview")).toString();
    const QString source = preview.isEmpty() ? QString() : Place::getImageData(preview).source;
    if (source.isEmpty())
        mPicture->setSource(platform::Texture());
    else
        mPicture->setSource(QUrl(source));
    mTitle->setText(mData.value(QStringLiteral("title")).toString());
    mCaption->setText(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_HOME_LOYALTY_TITLE")));
    mButton->setLabel(LocaleManager::getTranslate(QStringLiteral("FRAGMENT_MAIN_HOME_LOYALTY_BUTTON")));
    setLoyalties(common::Loose::toReal(QJsonValue::fromVariant(mData.value(LOYALTIES))));
}

void MainHomeLoyaltyFragment::draw()
{
    if (!mTitle)
        return;
    mTitle->setWidth(width());
    mTitle->validate();
    const qreal cardTop = mTitle->height() + GAP;
    mPicture->setPos(GAP, cardTop + GAP);
    mPicture->setWidth(width() - 2 * GAP);
    mPicture->validate();
    const qreal cardHeight = mPicture->height() + 2 * GAP;
    mCard->place(QRectF(0, cardTop, width(), cardHeight));

    // The texts first: their new sizes make the row lay out again.
    mCaption->validate();
    mBalance->validate();
    mBalanceRow->validate();
    // A long balance in the theme's large font is made smaller rather than cut by the card.
    const qreal room = mPicture->width() - 2 * GAP;
    const qreal scale = mBalanceRow->width() > room ? room / mBalanceRow->width() : 1;
    mBalanceRow->setScaleX(scale);
    mBalanceRow->setScaleY(scale);
    const QSizeF row = mBalanceRow->size() * scale;
    const qreal rowMiddle = cardTop + cardHeight / 2 - ROW_ABOVE_MIDDLE;
    mBalanceRow->setPos((width() - row.width()) / 2, rowMiddle - row.height() / 2);
    mButton->validate();
    mButton->setPos((width() - mButton->width()) / 2, mBalanceRow->y() + row.height() + BUTTON_GAP);
    saveMeasurements(width(), cardTop + cardHeight);
}

} // namespace app

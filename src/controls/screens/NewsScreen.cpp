/*
 * Builds a scrolling page for one news record and keeps its geometry in step with the stage width
 * and the picture's size. initialize creates the controls once and ends with commitData, which
 * turns _data into texts and a picture model, then has layoutCard position everything by hand.
 * While the picture loads, its signals drive the bar through progressed. screenProperties and
 * commitData are the two ends of the kept state: one writes the record and scroll position, the
 * other reads them back, scrolling after a short delay. draw repeats the layout once there is a
 * record.
 */
#include "controls/screens/NewsScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/utils/Device.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CachedPicture.h"
#include "controls/components/ShadowedCard.h"
#include "data/Place.h"
#include "platform/engine/DelayedCall.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/toolkit/ScrollContainer.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "values/Constants.h"
#include "values/Operations.h"

namespace app {

using common::LocaleManager;

namespace {
// The keys under which screenProperties stores the state and commitData looks it up; a change to
// one breaks the return to states already kept.
const QString DATA = QStringLiteral("data");
const QString SCROLL_POSITION = QStringLiteral("verticalScrollPosition");
// Share of the picture loaded from which the bar goes.
constexpr int BAR_HIDES_AT = 99;
} // namespace

NewsScreen::NewsScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN_SHADOW);
}

// Defined here because mCard is a unique_ptr to a type the header only declares; its deletion
// needs the full ShadowedCard.
NewsScreen::~NewsScreen() = default;

void NewsScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK, Operations::MENU, Operations::CART});
    setLayout(std::make_shared<platform::AnchorLayout>());
    // The screen itself stays still; mColumn, anchored to the four edges, does the vertical
    // scrolling.
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);

    mColumn = new platform::ScrollContainer;
    mColumn->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mColumn->setDecelerationRate(Constants::SCROLL_DECELERATION_RATE);
    mColumn->setLayoutData(common::AnchorLayoutDataBuilder(0, 0, 0, 0).build());
    addChild(mColumn);
    mContent = new platform::LayoutGroup;
    mColumn->addChild(mContent);
    mCard = std::make_unique<ShadowedCard>(mContent);
    mPicture = new CachedPicture(CachedPicture::PlaceholderFit::Height);
    // Both handlers use mBar, which is created a few lines below, so no load may start before
    // that. The model, which starts one, is set in commitData after the build.
    connect(mPicture, &CachedPicture::loadProgress, this, &NewsScreen::progressed);
    connect(mPicture, &CachedPicture::loadEnded, this, [this] { mBar->setVisible(false); });
    mContent->addChild(mPicture);
    mBar = new platform::ProgressBar;
    mBar->setHeight(BAR_HEIGHT);
    mBar->setVisible(false);
    // Added after the picture, at the same top left corner, so the bar lies over the picture's
    // upper edge.
    mContent->addChild(mBar);
    mName = new platform::Label;
    mName->setStyleName(AppTheme::STYLE_LABEL_TITLE_PRIMARY_BOLD);
    mName->setWordWrap(true);
    mContent->addChild(mName);
    mText = new platform::Label;
    mText->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    mText->setWordWrap(true);
    mContent->addChild(mText);

    // Set once the controls exist: commitData and screenProperties test it before they touch them.
    // The commit that follows shows data that was set before the build.
    _isBuilt = true;
    commitData();
}

void NewsScreen::commitData()
{
    if (!_isBuilt)
        return;
    // A record already set wins; the kept one fills in when there is none.
    if (_data.isNull() && restoredProperties() && !restoredProperties()->isEmpty())
        _data = restoredProperties()->value(DATA);
    if (_data.isNull())
        return;
    const NewsObject news = NewsObject::fromVariant(_data);
    setTitle(LocaleManager::getTranslate(QStringLiteral("SCREEN_NEWS_TITLE")));
    setPriceFromCart();
    mName->setText(LocaleManager::getTranslate(news.name));
    mText->setText(LocaleManager::getTranslate(news.description));
    // Must come before layoutCard, which takes the picture's proportions from this model.
    mPicture->setModel(Place::getImageData(news.standard));
    // Empty from the moment the cache is asked; never for a cached picture or none.
    mBar->setValue(0);
    mBar->setVisible(mPicture->isWaiting());
    layoutCard();
    // The isActive test keeps a second commit within the delay from starting a second timer.
    if (restoredProperties() && !restoredProperties()->isEmpty() && !mRestore.isActive()) {
        const qreal position = restoredProperties()->value(SCROLL_POSITION).toDouble();
        mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS, [this, position] {
            // The column is laid out first so that its scroll range is known when the position is
            // set. Clearing the properties afterwards keeps later commits from scrolling the
            // reader back.
            mColumn->validate();
            mColumn->setVerticalScrollPosition(position);
            setRestoredProperties({});
        });
    }
}

void NewsScreen::progressed(qint64 loaded, qint64 total)
{
    // Without a total no share can be worked out, and the division below would be by zero.
    if (total == 0) {
        mBar->setVisible(false);
        return;
    }
    // Whole percent, rounded down: 50 of 200 bytes gives 25 and a bar value of 0.25. At 989 of
    // 1000 the result is 98 and the bar stays; at 990 it is 99 and the bar goes.
    const int percent = int(100 * loaded / total);
    mBar->setValue(percent / 100.0);
    mBar->setVisible(percent < BAR_HIDES_AT);
}

platform::ScreenProperties NewsScreen::screenProperties() const
{
    if (!_isBuilt || _data.isNull())
        return {};
    return std::make_shared<QVariantMap>(
        QVariantMap{{DATA, _data}, {SCROLL_POSITION, mColumn->verticalScrollPosition()}});
}

// Works from top to bottom, as each y depends on the height above it. On a stage 360 wide the card
// is 328 and the picture 312 wide; a 600 by 400 picture becomes 208 high, one without a size 234.
// The name then starts at 24 + 208 + 16 = 248.
void NewsScreen::layoutCard()
{
    const qreal cardWidth = common::Device::stageWidth() - 2 * GAP;
    const qreal area = cardWidth - 2 * INSET;
    const common::ImageModel& model = mPicture->model();
    const qreal pictureHeight = model.width > 0 && model.height > 0 ? qreal(model.height) * area / model.width
                                                                    : HEIGHT_WITHOUT_SIZE * area;
    const qreal left = GAP;
    const qreal top = GAP;
    mBar->setPos(left + INSET, top + INSET);
    mBar->setWidth(area);
    mPicture->setPos(left + INSET, top + INSET);
    mPicture->setSize(area, pictureHeight);
    const qreal textWidth = cardWidth - 2 * GAP;
    mName->setWidth(textWidth);
    // The height of wrapped text follows from its width, so the label is validated between setting
    // the width and reading the height.
    mName->validate();
    mName->setPos(left + GAP, mPicture->y() + pictureHeight + GAP);
    mText->setWidth(textWidth);
    mText->validate();
    mText->setPos(left + GAP, mName->y() + mName->height() + INSET);
    const QRectF card(left, top, cardWidth, mText->y() + mText->height() + GAP - top);
    mCard->place(card);
    // Room below the card for its shadow.
    mContent->setSize(left + cardWidth + GAP, card.bottom() + GAP);
}

void NewsScreen::draw()
{
    BaseScreen::draw();
    // A draw can come before the controls or the record are there; layoutCard needs both.
    if (mContent && !_data.isNull())
        layoutCard();
}

} // namespace app

/*
 * Shows one past order and lets the guest hide it, repeat it or review it. The record in _data is
 * the single source: order() converts it afresh for each reader, and commitData fills the controls
 * from it. An accepted review changes the count in _data and commits again, which hides the review
 * picture. When the screen is restored, setRestoredProperties takes the record at once, while the
 * scroll position waits for the delayed restoreProperties.
 */
#include "controls/screens/OrderDetailsScreen.h"

#include "common/controls/layouts/AnchorLayoutDataBuilder.h"
#include "common/controls/layouts/HorizontalLayoutBuilder.h"
#include "common/controls/layouts/VerticalLayoutBuilder.h"
#include "common/controls/popups/Toast.h"
#include "common/events/CustomEvent.h"
#include "common/utils/DateTime.h"
#include "common/utils/Loose.h"
#include "common/utils/To.h"
#include "common/utils/managers/LocaleManager.h"
#include "controls/components/CardSkin.h"
#include "controls/components/OrderStatusLabel.h"
#include "controls/popups/OrderReviewPopup.h"
#include "controls/renderers/OrderDetailsProductRenderer.h"
#include "data/Place.h"
#include "models/OrderRepeat.h"
#include "platform/engine/DelayedCall.h"
#include "platform/engine/Image.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/List.h"
#include "platform/toolkit/ListCollection.h"
#include "platform/toolkit/layouts/AnchorLayout.h"
#include "theme/AppTheme.h"
#include "theme/Assets.h"
#include "theme/ColorName.h"
#include "utils/ApiRequests.h"
#include "values/Operations.h"
#include "values/Patterns.h"
#include "values/Screens.h"

#include <QJsonArray>

#include <cmath>

namespace app {

using common::AnchorLayoutDataBuilder;
using common::LocaleManager;
using common::Loose;

namespace {

constexpr qreal SIDE = 16;
constexpr qreal LINE_GAP = 4;
constexpr qreal BAR_HEIGHT = 64;
constexpr qreal BAR_SHADOW_ALPHA = 0.8;

QString translated(const char* key)
{
    return LocaleManager::getTranslate(QString::fromLatin1(key));
}

} // namespace

OrderDetailsScreen::OrderDetailsScreen()
{
    setStyleName(AppTheme::STYLE_SCREEN);
}

// Gives a separate object, so changes to it do not reach _data; api_eventHandler therefore edits
// the map itself. A variant that holds no map gives an empty object, which the other methods read
// as "no order".
QJsonObject OrderDetailsScreen::order() const
{
    return QJsonObject::fromVariantMap(_data.toMap());
}

int OrderDetailsScreen::reviewsCount() const
{
    return Loose::toInt(order().value("reviewsCount"));
}

// Depends on the build as well as the record, so callers get false until the screen has its
// controls.
bool OrderDetailsScreen::repeatIsEnabled() const
{
    return _isBuilt && !order().isEmpty() && OrderRepeat::isRepeatable(order());
}

// The order of calls is the order of lines down the card. Wrapping lets a long translation grow in
// height, and the card grows with it.
platform::Label* OrderDetailsScreen::addLine(platform::LayoutGroup* card, const QString& style)
{
    auto* line = new platform::Label;
    line->setStyleName(style);
    line->setWordWrap(true);
    card->addChild(line);
    return line;
}

// The card and the bar are made before the list because the list is anchored to both. The order of
// addChild matters too: the bar comes after the list and so lies above it, and the review button
// comes last, above the bar.
void OrderDetailsScreen::initialize()
{
    BaseScreen::initialize();
    enableAppbarButtons({Operations::BACK});
    setLayout(std::make_shared<platform::AnchorLayout>());
    // The product list scrolls between the card and the bar, which stay in place.
    setVerticalScrollPolicy(platform::ScrollPolicy::Off);

    auto* card = new platform::LayoutGroup;
    card->setLayout(common::VerticalLayoutBuilder()
                        .setGap(LINE_GAP)
                        .setPadding(SIDE)
                        .setHorizontalAlign(platform::HorizontalAlign::Justify)
                        .build());
    card->setBackgroundSkin(new CardSkin);
    // NAN leaves the bottom unanchored, so the card is as high as its lines need.
    card->setLayoutData(AnchorLayoutDataBuilder(SIDE / 2, SIDE / 2, NAN, SIDE / 2).build());
    mNumber = addLine(card, AppTheme::STYLE_LABEL_TITLE_BOLD);
    mDate = addLine(card, AppTheme::STYLE_LABEL_REGULAR);
    // The caption and the status name are separate controls in one row, since the status name has
    // a look of its own.
    auto* status = new platform::LayoutGroup;
    status->setLayout(common::HorizontalLayoutBuilder().setGap(LINE_GAP).build());
    mStatus = new platform::Label;
    mStatus->setStyleName(AppTheme::STYLE_LABEL_REGULAR);
    status->addChild(mStatus);
    mStatusName = new OrderStatusLabel;
    status->addChild(mStatusName);
    card->addChild(status);
    mSum = addLine(card, AppTheme::STYLE_LABEL_REGULAR);
    mDelivery = addLine(card, AppTheme::STYLE_LABEL_REGULAR);
    addChild(card);

    auto* bar = new platform::LayoutGroup;
    bar->setLayout(common::HorizontalLayoutBuilder()
                       .setGap(SIDE / 2)
                       .setPaddingRight(SIDE)
                       .setHorizontalAlign(platform::HorizontalAlign::Right)
                       .setVerticalAlign(platform::VerticalAlign::Middle)
                       .build());
    bar->setHeight(BAR_HEIGHT);
    bar->setBackgroundSkin(Assets::getQuad(AppTheme::color(ColorName::footer_bg)));
    bar->setDropShadow(platform::DropShadow{
        .distance = AppTheme::ELEVATION_APPBAR, .angle = M_PI, .alpha = BAR_SHADOW_ALPHA});
    bar->setLayoutData(AnchorLayoutDataBuilder(NAN, 0, 0, 0).build());
    mDelete = new platform::Button;
    mDelete->setStyleName(AppTheme::STYLE_BUTTON_GRAY_QUIET);
    // The id is read when the button is triggered, so it belongs to the order shown then. No
    // answer to this request is handled here: api_eventHandler reacts to reviews alone.
    mDelete->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        ApiRequests::hideOrder(Loose::toText(order().value("id")));
    });
    bar->addChild(mDelete);
    mRepeat = new platform::Button;
    mRepeat->setStyleName(AppTheme::STYLE_BUTTON_PRIMARY);
    // The cart is not touched here; the whole record goes out with the event for the listener to
    // act on.
    mRepeat->addEventListener(platform::Event::TRIGGERED, this, [this](platform::Event&) {
        dispatchEventWith(common::CustomEvent::EVENT, false,
                          QVariantMap{{"screen", Screens::ORDER_DETAILS},
                                      {"operation", Operations::REPEAT},
                                      {"item", _data.toMap()}});
    });
    bar->addChild(mRepeat);

    mList = new platform::List;
    mList->setLayout(common::VerticalLayoutBuilder()
                         .setHorizontalAlign(platform::HorizontalAlign::Justify)
                         .setPaddingTop(SIDE / 2)
                         .build());
    mList->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    mList->setHasElasticEdges(false);
    mList->setClipContent(true);
    mList->setSelectable(false);
    mList->setBackgroundSkin(Assets::getQuad());
    mList->setItemRendererFactory([] { return new OrderDetailsProductRenderer; });
    // With the card as top anchor and the bar as bottom anchor, the zeros are distances to them,
    // and the list fills the space between.
    mList->setLayoutData(AnchorLayoutDataBuilder(0, 0, 0, 0)
                             .topAnchorDisplayObject(card)
                             .bottomAnchorDisplayObject(bar)
                             .build());
    addChild(mList);
    addChild(bar);

    mReview = new platform::Button;
    mReview->setStyleName(AppTheme::STYLE_BUTTON_QUIET);
    auto* picture = new platform::Image(Assets::screenOrderDetailsReviewTexture);
    picture->setColor(AppTheme::color(ColorName::primary));
    picture->setSize(AppTheme::HEIGHT_BUTTON, AppTheme::HEIGHT_BUTTON);
    mReview->setDefaultIcon(picture);
    // A child of the screen, not of the bar, so the bar's right-aligned row does not move it. The
    // bottom distance centres it in the bar's height: a button 40 high would sit (64 - 40) / 2 =
    // 12 above the edge.
    mReview->setLayoutData(
        AnchorLayoutDataBuilder(NAN, NAN, (BAR_HEIGHT - AppTheme::HEIGHT_BUTTON) / 2, SIDE).build());
    mReview->addEventListener(platform::Event::TRIGGERED, this,
                              [this](platform::Event&) { review_triggeredHandler(); });
    addChild(mReview);

    // From here on commitData may touch the controls; the call below shows a record that was set
    // earlier.
    _isBuilt = true;
    commitData();
}

void OrderDetailsScreen::commitData()
{
    if (!_isBuilt)
        return;
    setTitle(translated("SCREEN_ORDER_DETAILS_TITLE"));
    // Scheduled ahead of the test for an empty order, so it happens without a record too. The
    // isActive test keeps repeated commits down to one pending call.
    if (restoredProperties() && !mRestore.isActive())
        mRestore = platform::DelayedCall::after(this, RESTORE_SECONDS, [this] { restoreProperties(); });
    const QJsonObject shown = order();
    if (shown.isEmpty())
        return;
    const QJsonObject details = shown.value("details").toObject();
    QString number = Patterns::replaceFirst(translated("SCREEN_ORDER_DETAILS_ORDER_ID"), Patterns::ORDER_ID,
                                            Loose::toText(shown.value("id")));
    const QString external = Loose::textOrEmpty(details.value("externalNumber"));
    // The brackets come with the external number: "A-77" adds " (A-77)", and without one the text
    // ends after the id.
    if (!external.isEmpty())
        number += QStringLiteral(" (") + external + u')';
    mNumber->setText(number);
    mDate->setText(Patterns::replaceFirst(
        translated("SCREEN_ORDER_DETAILS_ORDER_DATE"), Patterns::DATE,
        common::DateTime::getDateStringFromTimeStamp(Loose::textOrEmpty(shown.value("created")))));
    mStatus->setText(translated("SCREEN_ORDER_DETAILS_ORDER_STATUS"));
    mStatusName->setStatus(Loose::toReal(shown.value("status")), Loose::toReal(details.value("deliveryId")));
    // The inner call puts in the price and the outer one the currency, each at its own placeholder
    // in the translated text.
    mSum->setText(Patterns::replaceFirst(
        Patterns::replaceFirst(translated("SCREEN_ORDER_DETAILS_ORDER_SUM"), Patterns::PRICE,
                               common::To::price(Loose::toReal(details.value("paySum")))),
        Patterns::CURRENCY, LocaleManager::getTranslate(Place::currencyName())));
    mDelivery->setText(Patterns::replaceFirst(translated("screen_order_details_order_delivery"),
                                              Patterns::DELIVERY,
                                              Loose::textOrEmpty(details.value("deliveryName"))));

    // A new collection on each commit that has an order. A record without products gives an empty
    // array, and so an empty list.
    mList->setDataProvider(
        std::make_shared<platform::ListCollection>(shown.value("products").toArray().toVariantList()));
    mDelete->setLabel(translated("SCREEN_ORDER_DETAILS_BUTTON_DELETE"));
    mRepeat->setLabel(translated("SCREEN_ORDER_DETAILS_BUTTON_REPEAT"));
    mRepeat->setVisible(repeatIsEnabled());
    // Hidden alone, the button would still hold its place in the row; left out of the layout, it
    // lets the delete button move to the right edge.
    mRepeat->setIncludeInLayout(mRepeat->isVisible());
    mReview->setVisible(reviewsCount() == 0);
}

void OrderDetailsScreen::review_triggeredHandler()
{
    // The picture is hidden once a review is counted; the test here covers a trigger that still
    // arrives, and answers it with a toast.
    if (reviewsCount() > 0) {
        new common::Toast(QStringLiteral("toast_max_order_reviews_to_order"));
        return;
    }
    new OrderReviewPopup(Loose::toText(order().value("id")));
}

void OrderDetailsScreen::api_eventHandler(const common::ApiEvent& event)
{
    // The request is needed as well as the code, because the id of the reviewed order is read from
    // it.
    if (event.resultCode != QStringLiteral("os900") || !_isBuilt || order().isEmpty() || !event.request)
        return;
    // Only a review of this order counts; one sent from a push for another does not.
    if (!Loose::sameId(event.request->data.value("order"), order().value("id")))
        return;
    // Copy, change, store back: the count goes from 0 to 1 without asking the server for the order
    // again, and the commit then hides the picture.
    QVariantMap shown = _data.toMap();
    shown.insert("reviewsCount", reviewsCount() + 1);
    _data = shown;
    commitData();
}

// After the build the state is kept even without a record, unlike on a screen that has not been
// built, which keeps nothing.
platform::ScreenProperties OrderDetailsScreen::screenProperties() const
{
    if (!_isBuilt)
        return {};
    return std::make_shared<QVariantMap>(
        QVariantMap{{VERTICAL_SCROLL_POSITION, mList->verticalScrollPosition()}, {DATA, _data}});
}

void OrderDetailsScreen::setRestoredProperties(const platform::ScreenProperties& properties)
{
    BaseScreen::setRestoredProperties(properties);
    // Properties without a record, or none, leave the present order alone; a restored record
    // replaces it.
    if (properties && properties->contains(DATA))
        _data = properties->value(DATA);
}

void OrderDetailsScreen::restoreProperties()
{
    if (!restoredProperties())
        return;
    // Read before the properties are cleared. The clearing has to come before commitData below,
    // which would otherwise schedule another restore, and so on without end.
    const QVariant position = restoredProperties()->value(VERTICAL_SCROLL_POSITION);
    BaseScreen::setRestoredProperties({});
    if (position.isValid())
        mList->scrollToPosition(0, position.toDouble());
    commitData();
}

} // namespace app
